/*
 * Puts a timed Buff on the tank for each activation and keeps hold of it, so that Off and TearDown
 * can take it away early. The animation rate is fitted to the duration once, on load.
 */
#include "abilities/catalogue/ability_speed.h"

#include "abilities/buffs/buff.h"
#include "abilities/catalogue/area_ability.h"
#include "abilities/catalogue/placing.h"
#include "game/tank/interactable_tank.h"
#include "platform/render/animation/animator.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilitySpeed::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, amountOfFramesInAnimation, boostEffect);
}

void AbilitySpeed::OnLoad() {
    stats.speed = RoundedStat(stats.speed);
    if (tank->animator) {
        tank->animator->SetFloat("speedDuration", SpeedAnimationRate(amountOfFramesInAnimation, stats.duration));
    }
}

void AbilitySpeed::On() {
    PlayTriggerAnimation();
    // A buff left from an earlier activation goes first; otherwise its reference would be
    // overwritten and nothing here could remove it.
    RemoveBuff();
    buff = tank->object->AddComponent<Buff>();
    buff->Duration = stats.duration;
    buff->ActivatedEffectPrefab = boostEffect;
    if (isServer()) buff->MoveSpeedFactor = stats.speed;
}

void AbilitySpeed::RemoveBuff() {
    if (buff) buff->Destroy();
    buff = {};
}

}  // namespace hb
