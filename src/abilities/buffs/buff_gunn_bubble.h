#pragma once

#include "abilities/buffs/buff.h"

namespace hb {

class Ability;

/// A bubble that lifts its target and soaks up damage until it bursts.
class BuffGunnBubble : public Buff {
public:
    /// Its activation ends when the bubble bursts.
    Ref<hb::Ability> Ability;
    float ShieldAmount = 0;
    /// What the server deals around the bubble when it bursts; kept for it.
    float BurstDamage = 0;
    float BurstRadius = 0;
    float TargetHeight = 0;
    Template BurstEffect;

private:
    static constexpr float springConst = 30;

    void SetUp() override;
    void OnTick() override;
    void TearDown() override;
    void Absorb(float& damage);

    float shield = 0;
    bool burst = false;
    /// Upwards.
    float velocity = 0;
    ModifiableAttribute<bool>::Reference navUpdatePositionRef;
    ModifiableAttribute<bool>::Reference kinematicRef;
};

}  // namespace hb
