/*
 * Fits a line, its texture and two effect objects to a ray cast from the beam's object. OnUpdate
 * first scrolls the texture if AnimateUV is set, then leaves the rest to CastRay unless OneShot is
 * set. Subclasses add to a hit through OnRayHit.
 */
#include "abilities/objects/ray_beam.h"

#include "platform/math/random.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/material.h"
#include "platform/scene/bindings.h"
#include "platform/scene/frame_loop.h"

namespace hb {
namespace {

constexpr float kImpactPullBack = 0.5f;
constexpr float kMuzzleAhead = 0.1f;

}  // namespace

void RayBeam::Describe(Bindings& bind) {
    HB_FIELDS(bind, layerMask, OneShot, BeamFrames, beamScale, MaxBeamLength, AnimateUV, UVTime, rayImpact, rayMuzzle,
              lineRenderer);
}

void RayBeam::OnCreate() {
    if (!lineRenderer) lineRenderer = object->GetComponent<LineRenderer>();
    if (lineRenderer && !AnimateUV && !BeamFrames.empty()) lineRenderer->GetMaterial()->mainTexture = BeamFrames[0];
    initialBeamOffset = Random::Range(0.0f, 5.0f);
}

void RayBeam::OnUpdate() {
    if (AnimateUV && lineRenderer) {
        animateUVTime += Time::Delta();
        // The phase runs for one second, so UVTime is the scroll per second. With a whole UVTime
        // the jump back to 0 does not show on a repeating texture.
        if (animateUVTime > 1) animateUVTime = 0;
        lineRenderer->GetMaterial()->mainTextureOffset = {animateUVTime * UVTime + initialBeamOffset, 0};
    }
    if (!OneShot) CastRay();
}

void RayBeam::CastRay() {
    const Vec3 origin = object->Position();
    const Vec3 forward = object->Forward();
    float textureLength = MaxBeamLength;
    if (const std::optional<RaycastHit> hit = Physics::Raycast(origin, forward, MaxBeamLength, layerMask)) {
        // Set with beamLength before OnRayHit, so an override can read both. A miss leaves both at
        // the last hit.
        hitPoint = hit;
        beamLength = hit->distance;
        textureLength = beamLength;
        if (lineRenderer) lineRenderer->SetPoint(1, {0, 0, beamLength});
        OnRayHit(*hit);
        if (rayImpact) rayImpact->SetPosition(hit->point - forward * kImpactPullBack);
    }
    // Without a hit the line keeps its last end, and only the texture stretches.
    if (rayMuzzle) rayMuzzle->SetPosition(origin + forward * kMuzzleAhead);
    // A hit at 5 with a beamScale of 2 gives 5 * 2 / 10 = 1 repeat.
    if (lineRenderer) lineRenderer->GetMaterial()->mainTextureScale = {textureLength * beamScale / 10, 1};
}

}  // namespace hb
