#pragma once

#include "abilities/objects/ray_beam.h"

namespace hb {

class AbilityPlasmaBeam;

/// The plasma beam: it pushes what it touches on every client, and in the server role it damages enemies, each pulse
/// at most once, whoever it touches.
class Beam : public RayBeam {
public:
    /// How hard a touch pushes, as a change of velocity per frame.
    static constexpr float kForce = 0.5f;

    Ref<AbilityPlasmaBeam> abilityPlasmaBeam;

    void Describe(Bindings& bind) override;

protected:
    void OnRayHit(const RaycastHit& hit) override;

private:
    /// Game-clock time before which no new damage is dealt.
    float timer = 0;
};

}  // namespace hb
