#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class AudioSource;
class Missile;

/// Fires a homing missile at one target.
class AbilityMissile : public Ability {
public:
    Ref<AudioSource> audioSource;
    /// From the template.
    std::vector<Ref<Missile>> missiles;

    void Describe(Bindings& bind) override;
    void TearDown() override;

private:
    void OnLoad() override;
    void OnTarget(Interactable* target) override;
};

}  // namespace hb
