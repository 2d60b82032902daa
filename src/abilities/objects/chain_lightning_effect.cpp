/*
 * Shows a bolt that hops from target to target for a limited time. Init must come before Fire,
 * because it makes the hidden markers that Fire places on the targets; Fire also copies the
 * targets and restarts the lifetime. From then on OnUpdate counts the time, calls Redraw at
 * intervals and finally hides the object, which can then be fired again.
 */
#include "abilities/objects/chain_lightning_effect.h"

#include "core/logging/debug.h"
#include "game/interactable/interactable.h"
#include "platform/math/random.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/material.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

// A missing prefab gives an empty reference, which callers must test before use.
Ref<SceneObject> MakeHidden(const Template& prefab, SceneObject* parent) {
    if (!prefab) return {};
    const Ref<SceneObject> made = prefab.Instantiate(parent);
    made->SetActive(false);
    return made;
}

}  // namespace

void ChainLightningEffect::Describe(Bindings& bind) {
    HB_FIELDS(bind, lineRenderer, Offset, Segments, Frequency, Amplitude, BeamFrames, ImpactFlarePrefab,
              MuzzleFlarePrefab, LightningStaticFieldPrefab, Lifetime);
}

void ChainLightningEffect::OnCreate() {
    // Two segments are the fewest that leave an inner point to jitter, and zero would make Redraw
    // divide by zero.
    if (Segments <= 1) Segments = 2;
    const int frames = std::max<int>(1, static_cast<int>(BeamFrames.size()));
    beamFrameId = Random::RangeInt(0, frames);
    beamFrameIdSecond = Random::RangeInt(0, frames);
}

void ChainLightningEffect::Init(std::uint16_t count) {
    maxTargets = count;
    muzzleFlare = MakeHidden(MuzzleFlarePrefab, object);
    for (std::uint16_t slot = 0; slot < maxTargets; ++slot) {
        // The three lists grow together even where a prefab is missing, so one slot number finds
        // the flare, the field and the particle system of the same target.
        impactFlares.push_back(MakeHidden(ImpactFlarePrefab, object));
        const Ref<SceneObject> field = MakeHidden(LightningStaticFieldPrefab, object);
        staticFields.push_back(field);
        staticFieldsPS.push_back(field ? field->GetComponent<ParticleSystem>() : Ref<ParticleSystem>());
    }
    if (lineRenderer) lineRenderer->worldSpace = false;
}

float ChainLightningEffect::GetRandomNoise() const { return Random::Range(-Amplitude, Amplitude); }

void ChainLightningEffect::Fire(const std::vector<Ref<Interactable>>* targets) {
    if (targets == nullptr) {
        Debug::LogWarning("ChainLightning: null targets provided in Fire()");
        return;
    }
    if (targets->empty()) return;
    // Redraw reads this copy on later frames, so the caller's list need not outlive the call.
    Targets = *targets;
    if (lineRenderer) lineRenderer->points.clear();
    // Runs over every slot rather than every target, so that markers left on from a longer row are
    // hidden. Targets beyond the last slot still get their stretch of line, but no markers.
    for (std::size_t slot = 0; slot < maxTargets; ++slot) {
        const Ref<Interactable> target = slot < Targets.size() ? Targets[slot] : Ref<Interactable>();
        for (const Ref<SceneObject>& marker : {staticFields[slot], impactFlares[slot]}) {
            if (!marker) continue;
            if (target) marker->SetPosition(target->object->Position() + Offset);
            marker->SetActive(static_cast<bool>(target));
        }
        if (target && staticFieldsPS[slot]) staticFieldsPS[slot]->Play();
    }
    if (muzzleFlare) muzzleFlare->SetActive(true);
    lifeTimer = 0;
    object->SetActive(true);
}

void ChainLightningEffect::OnUpdate() {
    if (lifeTimer >= Lifetime) {
        lifeTimer = 0;
        object->SetActive(false);
        return;
    }
    lifeTimer += Time::Delta();
    // The interval is tested before time is added, so redraws fall on whole frames: with frames of
    // 0.02 s and a Frequency of 0.05, the timer reaches 0.06 on the third frame and the fourth one
    // redraws.
    if (freqTimer < Frequency) {
        freqTimer += Time::Delta();
        return;
    }
    Redraw();
    freqTimer = 0;
}

void ChainLightningEffect::Redraw() {
    if (!lineRenderer) return;
    std::vector<Vec3>& points = lineRenderer->points;
    // Neighbouring hops share an end point, hence one point more than there are segments: 3
    // targets with 4 segments each need 13. Resizing keeps the existing values, which the hops
    // skipped below rely on.
    points.resize(static_cast<std::size_t>(Segments) * Targets.size() + 1);
    points[0] = Vec3();
    for (std::size_t i = 0; i < Targets.size(); ++i) {
        // A hop with an end that is gone keeps the points it had.
        if (!Targets[i] || (i > 0 && !Targets[i - 1])) continue;
        // The line lives in the object's own space, so the first hop starts at the origin and
        // target positions have to be converted.
        const Vec3 from = i == 0 ? Vec3() : object->InverseTransformPoint(Targets[i - 1]->object->Position() + Offset);
        const Vec3 to = object->InverseTransformPoint(Targets[i]->object->Position() + Offset);
        const Vec3 step = (to - from) / static_cast<float>(Segments);
        const std::size_t first = i * static_cast<std::size_t>(Segments);
        // Only the inner points are jittered. The ends stay exact, so that the hops join up and
        // meet their targets.
        for (int e = 1; e < Segments; ++e) {
            points[first + static_cast<std::size_t>(e)] =
                from + step * static_cast<float>(e) + Random::OnUnitSphere() * GetRandomNoise();
        }
        points[first + static_cast<std::size_t>(Segments)] = to;
    }
    if (BeamFrames.size() > 1) {
        lineRenderer->GetMaterial()->mainTexture = BeamFrames[static_cast<std::size_t>(beamFrameId)];
        beamFrameId = (beamFrameId + 1) % static_cast<int>(BeamFrames.size());
    }
}

}  // namespace hb
