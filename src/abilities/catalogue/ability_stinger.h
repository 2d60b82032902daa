#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class Missile;

/// A chain of enemies, each within range of the one before, and a homing missile for each link. A short chain gets
/// some links twice, so that no stinger launch is wasted.
class AbilityStinger : public Ability {
public:
    /// From the template; only the first `units` stay.
    std::vector<Ref<Missile>> missiles;
    /// One launch point for each missile.
    std::vector<Ref<SceneObject>> missileReset;

    Targets GetDefaultTargets(bool hasTarget) override;

    void Describe(Bindings& bind) override;
    void TearDown() override;

private:
    static constexpr float kNavigationDelay = 0.2f;

    void OnLoad() override;
    void OnTargets(const Targets& targets) override;

    std::uint8_t maxTargets = 0;
    std::uint8_t units = 0;
    Targets interactableTargets;
};

}  // namespace hb
