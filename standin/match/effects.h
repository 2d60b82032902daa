#pragma once

#include "standin/match/world.h"

// What abilities do to the world.
namespace hb::standin {

struct EffectTraits {
    /// A cancelled cast still goes off.
    bool alwaysFinishesCast = false;
    /// Clients keep it active until they are told to end it.
    bool endedByServer = false;
    /// Damage taken during its cast cancels it.
    bool brokenByDamage = false;
};

EffectTraits TraitsOf(const AbilitySlot& slot);
/// The network ids of the units that a targeted ability is to hit; none when nothing is in range.
std::vector<uint8_t> ChooseTargets(World& world, Tank& tank, const AbilitySlot& slot, float range);

void BeginEffect(World& world, Tank& tank, AbilitySlot& slot);
/// Each tick while the ability is active.
void StepEffect(World& world, Tank& tank, AbilitySlot& slot);
void SecondaryEffect(World& world, Tank& tank, AbilitySlot& slot);
void EndEffect(World& world, Tank& tank, AbilitySlot& slot);

}  // namespace hb::standin
