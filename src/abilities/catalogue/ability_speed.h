#pragma once

#include "abilities/framework/ability.h"
#include "platform/scene/template.h"

namespace hb {

class Buff;

/// A burst of speed for the own tank: a timed buff, whose factor only the server role sets.
class AbilitySpeed : public Ability {
public:
    /// Frames of the tank's speed animation.
    std::uint16_t amountOfFramesInAnimation = 0;
    /// Optional: what the tank carries while it is fast.
    Template boostEffect;

    /// The buff of the current activation.
    const Ref<Buff>& CurrentBuff() const { return buff; }

    void Describe(Bindings& bind) override;
    void TearDown() override { RemoveBuff(); }

private:
    void OnLoad() override;
    void On() override;
    void Off() override { RemoveBuff(); }
    void RemoveBuff();

    Ref<Buff> buff;
};

}  // namespace hb
