#pragma once

#include "abilities/framework/ability.h"
#include "platform/scene/template.h"

namespace hb {

/// Shows how many times in a row it has hit the same target, up to five. The server grants what the hits earn.
class AbilityLeech : public Ability {
public:
    static constexpr int MaxConsecutiveCounter = 5;
    static constexpr float HealFactor = 0.5f;

    /// Left on the target at each hit.
    Template drainEffect;

    int ConsecutiveCounter() const { return consecutiveCounter; }
    void ResetConsecutives();

    void Describe(Bindings& bind) override;

    void TearDown() override;

private:
    void OnLoad() override;
    void OnTarget(Interactable* target) override;
    void OnSelfOrTargetDied(Interactable& /*dead*/) { ResetConsecutives(); }

    Ref<Interactable> previousTarget;
    ListenerId previousTargetDeath = 0;
    int consecutiveCounter = 0;
};

}  // namespace hb
