#pragma once

#include "abilities/framework/ability.h"
#include "platform/scene/template.h"

namespace hb {

class BuffGunnBubble;

/// Wraps one target in a bubble that lifts it and soaks up damage until it bursts.
class AbilityGunnBubble : public Ability {
public:
    /// Carried by the target while the bubble lasts, and left where it bursts.
    Template BubbleEffect;
    Template BurstEffect;

    const Ref<BuffGunnBubble>& Buff() const { return buff; }

    void Describe(Bindings& bind) override;
    void TearDown() override;

private:
    static constexpr float kLiftHeight = 5;

    void OnTarget(Interactable* target) override;

    Ref<BuffGunnBubble> buff;
};

}  // namespace hb
