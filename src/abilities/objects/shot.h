#pragma once

#include "abilities/objects/damage.h"
#include "core/data/match_flags.h"
#include "platform/physics/contact_listener.h"

namespace hb {

class Ability;

/// The straight shell of turrets and towers. Its object has a sphere trigger, and hides itself when it is created.
class Shot : public Damage, public ContactListener {
public:
    /// The shooter's.
    TypeTeam team = TypeTeam::NONE;
    float speed = 57;
    /// The shooter's range. The shell flies a little further.
    float range = 0;
    /// Empty for a tower's shell.
    Ref<Ability> ability;

    /// Fires along the cannon's yaw, dipping so as to be at `targetHeight` at the end of its range.
    void Fire(const SceneObject& cannon, float targetHeight);
    void Fire(Vec3 position, Vec3 direction);

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

private:
    /// How far it stays clear of the ground.
    static constexpr float ShotSafetyOffset = 0.01f;

    void Launch(Vec3 position, Quat rotation);

    float shotRadius = 0;
    Vec3 positionStart;
};

}  // namespace hb
