#pragma once

#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"

namespace hb {

class Collider;
class Interactable;
class SaviourDrone;

/// Dives a drone into an enemy, where it bursts. The server deals the damage.
class DroneOffense : public Component, public ContactListener {
public:
    static constexpr float homeFactorMultiplier = 2;
    static constexpr float speedMultiplier = 1;

    Ref<SaviourDrone> saviourDrone;
    Ref<Collider> droneCollider;
    Ref<Interactable> damageTarget;

    void Fire(const Ref<Interactable>& target, float damage, float radius);
    void Explode();

    void Describe(Bindings& bind) override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace hb
