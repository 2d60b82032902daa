#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class ChainLightningEffect;

/// A bolt that leaps from enemy to enemy, each within range of the last. The game server deals the damage.
class AbilityChainLightning : public Ability {
public:
    /// Not used here: the server raises the damage of each hop with the unlock.
    static constexpr float UnlockDamageIncPerBounce = 0.05f;

    Ref<ChainLightningEffect> effect;

    Targets GetDefaultTargets(bool hasTarget) override;

    void Describe(Bindings& bind) override;

private:
    void OnLoad() override;
    void OnTargets(const Targets& chosen) override;

    std::uint8_t maxTargets = 0;
    Targets targets;
};

}  // namespace hb
