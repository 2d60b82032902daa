#pragma once

#include "abilities/buffs/buff.h"

namespace hb {

/// Flies its tank, phasing, to a point within its duration.
class BuffGunnSling : public Buff {
public:
    Vec3 TargetLocation;
    /// What the server deals around the landing; kept for it.
    float Damage = 0;
    float DamageRadius = 0;

private:
    void SetUp() override;
    void OnTick() override;
    void TearDown() override;

    Vec3 sourceLocation;
    float startTime = 0;
    ModifiableAttribute<bool>::Reference phasingRef;
};

}  // namespace hb
