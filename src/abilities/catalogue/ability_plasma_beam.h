#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class Beam;
class LineRenderer;

/// A beam as long as the range, straight ahead of the tank for the activation. It pushes what it touches; the server
/// role damages enemies with it.
class AbilityPlasmaBeam : public Ability {
public:
    /// What the beam can hit: layer 2, the teams, their damage shields and their forcefields.
    static constexpr std::int32_t kRayMask = 0x0F0F0F04;

    Ref<SceneObject> effect;
    Ref<Beam> beam;
    Ref<LineRenderer> lineRenderer;

    void Describe(Bindings& bind) override;

private:
    void OnLoad() override;
    void On() override;
    void Off() override;
};

}  // namespace hb
