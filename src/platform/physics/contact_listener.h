#pragma once

namespace hb {

class Collider;

/// Implemented by a component that wants to hear what the colliders of its own object touch, while it is enabled.
///
/// Both sides hear of a contact: enter once, stay in every later fixed step, and exit when they part or the other
/// collider is switched off. Within a step contacts come in the order in which they happened, and nothing reaches an
/// object that an earlier notice has hidden. It is a collision when both are solid and one has a `Rigidbody`.
class ContactListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace hb
