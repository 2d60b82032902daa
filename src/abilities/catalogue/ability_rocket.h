#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class AudioSource;
class Missile;

/// Fires a rocket at one target. In the tutorial its rockets carry the damage.
class AbilityRocket : public Ability {
public:
    /// From the template.
    std::vector<Ref<Missile>> missiles;
    Ref<AudioSource> audioSource;

    void Describe(Bindings& bind) override;
    void TearDown() override;

private:
    void OnLoad() override;
    void OnTarget(Interactable* target) override;
};

}  // namespace hb
