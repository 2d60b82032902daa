#pragma once

#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace hb {

class Interactable;
class LineRenderer;
class ParticleSystem;

/// A jagged bolt from its own object through a row of targets, redrawn with fresh jitter every `Frequency` seconds,
/// with a flare and a crackling field at each target. It hides itself after `Lifetime` seconds.
class ChainLightningEffect : public Component {
public:
    /// Its points are in the effect's own space.
    Ref<LineRenderer> lineRenderer;
    /// Added to every target's position.
    Vec3 Offset;
    /// Line segments in each hop; at least 2.
    int Segments = 4;
    float Frequency = 0.05f;
    float Amplitude = 1;
    /// Played through in turn when there are several.
    std::vector<TexturePtr> BeamFrames;
    Template ImpactFlarePrefab;
    Template MuzzleFlarePrefab;
    Template LightningStaticFieldPrefab;
    float Lifetime = 0.5f;

    std::vector<Ref<Interactable>> Targets;

    void Init(std::uint16_t count);
    void Fire(const std::vector<Ref<Interactable>>* targets);
    /// Between -`Amplitude` and `Amplitude`.
    float GetRandomNoise() const;

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Redraw();

    float freqTimer = 0;
    float lifeTimer = 0;
    int beamFrameId = 0;
    int beamFrameIdSecond = 0;
    std::uint16_t maxTargets = 0;
    Ref<SceneObject> muzzleFlare;
    std::vector<Ref<SceneObject>> staticFields;
    std::vector<Ref<SceneObject>> impactFlares;
    std::vector<Ref<ParticleSystem>> staticFieldsPS;
};

}  // namespace hb
