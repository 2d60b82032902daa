#pragma once

#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"

namespace hb {

class Forcefield;

/// A dome that swallows the enemy shells and missiles that fly into it, with a ripple where each one met it.
class ShieldArea : public Component, public ContactListener {
public:
    /// Optional.
    Ref<Forcefield> forcefield;
    /// The enemy damage layers that it stops.
    std::int32_t damageLayers = 0;

    void Describe(Bindings& bind) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
};

}  // namespace hb
