/*
 * Builds a chain of enemy targets, each measured from the one before, and hands the chosen chain
 * to one effect that was sized for it at load.
 */
#include "abilities/catalogue/ability_chain_lightning.h"

#include "abilities/catalogue/cue.h"
#include "abilities/objects/chain_lightning_effect.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityChainLightning::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, effect);
}

void AbilityChainLightning::OnLoad() {
    maxTargets = stats.units;
    if (effect) effect->Init(maxTargets);
}

AbilityChainLightning::Targets AbilityChainLightning::GetDefaultTargets(bool /*hasTarget*/) {
    targets.clear();
    Vec3 from = tank->object->Position();
    for (const Ref<Interactable>& candidate : Interactable::All()) {
        if (targets.size() >= maxTargets) break;
        if (!Extensions::IsAliveEnemy(candidate, tank->team)) continue;
        const Vec3 at = candidate->object->Position();
        // One pass in list order, not by nearness. At range 10, enemies 8 and 16 away in a line
        // both join if the nearer is listed first; listed the other way round, the farther is
        // passed over for good.
        if (Length(Flat(at - from)) >= stats.range) continue;
        targets.push_back(candidate);
        from = at;
    }
    return targets;
}

void AbilityChainLightning::OnTargets(const Targets& chosen) {
    if (chosen.empty() || !effect) return;
    PlayTriggerAnimation();
    effect->Fire(&chosen);
    PlayCue(effect->object);
}

}  // namespace hb
