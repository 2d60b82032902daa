#pragma once

#include <optional>
#include <vector>

#include "abilities/objects/damage.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/texture.h"

namespace hb {

class LineRenderer;

/// A beam that its ability switches on for the activation. While on, it casts a ray along its forward direction each
/// frame, draws its line to the first thing hit, places its impact and muzzle effects there and scrolls its texture.
class RayBeam : public Damage {
public:
    /// What the ray can hit.
    LayerMask layerMask = 0;
    /// Casts no ray at all.
    bool OneShot = false;
    /// The first is shown when the texture does not scroll.
    std::vector<TexturePtr> BeamFrames;
    /// Texture repeats per 10 units of beam.
    float beamScale = 1;
    float MaxBeamLength = 10;
    bool AnimateUV = false;
    float UVTime = 1;
    /// Optional: shown at each hit, and at the muzzle.
    Ref<SceneObject> rayImpact;
    Ref<SceneObject> rayMuzzle;
    /// In the beam's own space: point 0 at its origin, point 1 at its end.
    Ref<LineRenderer> lineRenderer;

    /// The last hit, and how far it was.
    const std::optional<RaycastHit>& HitPoint() const { return hitPoint; }
    float BeamLength() const { return beamLength; }
    /// The scroll phase, 0 to 1.
    float ScrollPhase() const { return animateUVTime; }

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnUpdate() override;

protected:
    /// What a hit does beyond being drawn.
    virtual void OnRayHit(const RaycastHit& /*hit*/) {}

private:
    void CastRay();

    std::optional<RaycastHit> hitPoint;
    float beamLength = 0;
    float initialBeamOffset = 0;
    float animateUVTime = 0;
};

}  // namespace hb
