#pragma once

#include "abilities/objects/homing_object.h"

namespace hb {

class Collider;
class DroneDefense;
class DroneOffense;
class Interactable;

/// A drone that circles its target at a height: its tank while it is stored, a friend or an enemy once it is sent.
class SaviourDrone : public HomingObject {
public:
    static constexpr float DefaultSpeed = 30;
    static constexpr float DefaultHomeFactor = 2;

    /// What it flies around or toward.
    Ref<Interactable> Target;
    Ref<DroneDefense> droneDefense;
    Ref<DroneOffense> droneOffense;
    /// Its contact trigger, on only in an attack.
    Ref<Collider> collider;
    /// Units a second.
    float Speed = DefaultSpeed;
    /// How quickly it turns toward its target, per second.
    float HomeFactor = DefaultHomeFactor;
    /// Horizontal.
    Vec3 velocity;

    void Describe(Bindings& bind) override;

protected:
    void OnSpawn() override;
    void OnMovementUpdate() override;
};

}  // namespace hb
