/*
 * Attaches a BuffGunnBubble to the target and fills it from the stats and the bound templates. The
 * buff lives on the target's object, so TearDown destroys it through the kept reference.
 */
#include "abilities/catalogue/ability_gunn_bubble.h"

#include "abilities/buffs/buff_gunn_bubble.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityGunnBubble::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, BubbleEffect, BurstEffect);
}

void AbilityGunnBubble::OnTarget(Interactable* target) {
    PlayTriggerAnimation();
    if (target == nullptr) return;
    buff = target->object->AddComponent<BuffGunnBubble>();
    buff->Ability = this;
    buff->Instigator = tank;
    // One stat feeds both burst damage and shield: a value of 200 sets each to 200.
    buff->BurstDamage = stats.value;
    buff->BurstRadius = stats.radius;
    buff->ShieldAmount = stats.value;
    buff->Duration = stats.duration;
    buff->TargetHeight = kLiftHeight;
    buff->BurstEffect = BurstEffect;
    buff->ActivatedEffectPrefab = BubbleEffect;
}

void AbilityGunnBubble::TearDown() {
    if (buff) buff->Destroy();
}

}  // namespace hb
