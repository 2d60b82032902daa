#include "standin/match/effects.h"

namespace hb::standin {

// TODO(abilities): the table of effects.
EffectTraits TraitsOf(const AbilitySlot& /*slot*/) { return {}; }

std::vector<uint8_t> ChooseTargets(World& world, Tank& tank, const AbilitySlot& slot, float range) {
    const bool tanksOnly = (slot.stats.bit & AbilityStats::kTanksOnly) != 0;
    const Unit* target = world.FindUnit(tank.targetNid);
    if (target == nullptr || !target->IsTargetOf(tank) || Distance(tank.position, target->position) >= range ||
        (tanksOnly && target->kind != Kind::Tank)) {
        target = world.NearestEnemy(tank, tank.position, range, tanksOnly);
    }
    if (target == nullptr) return {};
    return {target->nid};
}

void BeginEffect(World& /*world*/, Tank& /*tank*/, AbilitySlot& /*slot*/) {}
void StepEffect(World& /*world*/, Tank& /*tank*/, AbilitySlot& /*slot*/) {}
void SecondaryEffect(World& /*world*/, Tank& /*tank*/, AbilitySlot& /*slot*/) {}
void EndEffect(World& /*world*/, Tank& /*tank*/, AbilitySlot& /*slot*/) {}

}  // namespace hb::standin
