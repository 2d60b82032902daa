#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class ParticleSystem;

/// A burst of lightning around the tank, as wide as the radius in which the server stuns and damages.
class AbilityElectroNova : public Ability {
public:
    /// The nova's particles.
    Ref<ParticleSystem> pSys;
    /// Hides itself.
    Ref<SceneObject> effect;
    /// Scale per unit of radius.
    float scaleHack = 0.2f;

    void Describe(Bindings& bind) override;

private:
    void OnLoad() override;
    void On() override;
};

}  // namespace hb
