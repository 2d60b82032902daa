/*
 * Attaches a BuffGunnSling to the ability's own tank and hands it the destination, damage and
 * duration. The kept reference lets TearDown end the buff with the ability.
 */
#include "abilities/catalogue/ability_gunn_sling.h"

#include "abilities/buffs/buff_gunn_sling.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityGunnSling::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, flightEffect);
}

void AbilityGunnSling::OnLocation(Vec3 location) {
    // A stuck tank gets no buff, so the activation leaves it in place.
    if (Extensions::IsStuck(tank)) return;
    buff = tank->object->AddComponent<BuffGunnSling>();
    buff->Instigator = tank;
    buff->Damage = stats.value;
    buff->DamageRadius = stats.radius;
    buff->TargetLocation = location;
    buff->Duration = stats.duration;
    buff->ActivatedEffectPrefab = flightEffect;
}

void AbilityGunnSling::TearDown() {
    if (buff) buff->Destroy();
}

}  // namespace hb
