/*
 * On replays the release cloud, then walks the interactables and attaches a BuffPoison to those
 * that pass the enemy, targetable and reach checks. The buffs are collected in a list that Off and
 * TearDown both empty through ClearBuffs, which is what ends the poison.
 */
#include "abilities/catalogue/ability_poison.h"

#include "abilities/buffs/buff.h"
#include "abilities/catalogue/ability_web.h"
#include "abilities/catalogue/placing.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityPoison::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, PoisonInitialEffect, PoisonLoopingEffect, releaseEffect);
}

void AbilityPoison::OnLoad() {
    if (!releaseEffect) return;
    ScaleToDiameter(releaseEffect->Find("Wave"), stats.range);
    releaseEffect->SetActive(false);
}

void AbilityPoison::On() {
    Replay(releaseEffect);
    for (const Ref<Interactable>& each : Interactable::All()) {
        if (!Extensions::IsAliveEnemy(each, tank->team) || !Extensions::IsTargetable(each) || !Reaches(*each)) {
            continue;
        }
        const Ref<BuffPoison> poison = each->object->AddComponent<BuffPoison>();
        poison->Instigator = tank;
        poison->SpawnEffectPrefab = PoisonInitialEffect;
        poison->ActivatedEffectPrefab = PoisonLoopingEffect;
        // No duration: the poison lasts until the ability ends.
        buffs.push_back(poison);
    }
}

bool AbilityPoison::Reaches(const Interactable& target) const {
    // A tank caught in the tank's web is reached at any distance.
    for (const Ref<InteractableTank>& caught : WebbedTanks(*tank)) {
        if (caught && caught.Get() == &target) return true;
    }
    // Height is ignored and the limit is exclusive: with a range of 10, an enemy at 9.9 is reached
    // and one at exactly 10 is not.
    return Distance(Flat(target.object->Position()), Flat(tank->object->Position())) < stats.range;
}

void AbilityPoison::ClearBuffs() {
    // The member list is emptied before the first buff is destroyed, so a TearDown after Off finds
    // nothing left to do. A buff may already be gone by then, hence the check.
    for (const Ref<BuffPoison>& poison : std::exchange(buffs, {})) {
        if (poison) poison->Destroy();
    }
}

}  // namespace hb
