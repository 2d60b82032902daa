#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class Collider;

/// Leaps to a point and lands with a quake that the local player feels when the landing is near.
class AbilityJumpSmash : public Ability {
public:
    /// Shown where the tank lands.
    Ref<SceneObject> fx;
    /// Not used.
    Ref<Collider> tankCollider;

    Vec3 TargetPosition() const { return targetPosition; }

    void Describe(Bindings& bind) override;
    void TearDown() override;

private:
    static constexpr float kRate = 7.2f;
    /// The leap closes in on a point this high, and the restored navigation drops the tank to the ground.
    static constexpr float kApex = 47;
    static constexpr std::int32_t kQuakeMilliseconds = 420;

    void OnLoad() override;
    void OnLocation(Vec3 location) override;
    void OnActiveUpdate() override;
    void Off() override;

    Vec3 targetPosition;
};

}  // namespace hb
