#pragma once

#include "platform/scene/component.h"

namespace hb {

class AbilityCapture;
class BoxCollider;

/// A cone that sweeps over the ground and widens as it goes, so that its front is always as wide as its angle makes
/// it. The game server decides what it caught.
class CaptureProjectile : public Component {
public:
    Ref<AbilityCapture> Ability;
    /// The cone's volume; its width sets the cone's scale.
    Ref<BoxCollider> collider;
    Vec3 velocity;
    float speed = 0;
    /// Degrees.
    float coneAngle = 0;
    /// The cone's world width at the local x-scale `initialScaleX`; 0 until its first launch.
    float initialConeSize = 0;
    float initialScaleX = 0;
    float travelledDistance = 0;

    void Fire(Vec3 startLocation, Vec3 vel, float angle);
    void Deactivate();
    /// How wide its front is now.
    float FrontWidth() const;

    void Describe(Bindings& bind) override;
    void OnFixedUpdate() override;

private:
    static constexpr float kHeight = 3;
};

}  // namespace hb
