#pragma once

#include "abilities/framework/ability.h"
#include "platform/physics/contact_listener.h"

namespace hb {

class Collider;
class Forcefield;

/// A forcefield around the tank that swallows the enemy shells and missiles that fly into it. It lasts until the
/// server says that it is over.
class AbilityShield : public Ability, public ContactListener {
public:
    Ref<SceneObject> fx;
    /// Optional: ripples where a shot met it.
    Ref<Forcefield> forcefield;
    /// The shield's trigger volume, on the ability's own object.
    Ref<Collider> myCollider;

    void Describe(Bindings& bind) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

private:
    void OnLoad() override;
    void On() override;
    void Off() override;

    /// The enemy damage layers that it stops.
    std::int32_t damageLayers = 0;
};

}  // namespace hb
