/*
 * Shows two objects for the activation: one that can carry the SpeedArea, and one for the eye.
 * Both are sized from the same radius on load and stay hidden until On. No speed is changed here;
 * the area is only linked to this ability. Each object is optional, and the rest works without it.
 */
#include "abilities/catalogue/ability_speed_aura.h"

#include "abilities/catalogue/area_ability.h"
#include "abilities/catalogue/placing.h"
#include "abilities/objects/speed_area.h"
#include "game/layer_set.h"
#include "game/tank/interactable_tank.h"
#include "platform/render/animation/animator.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilitySpeedAura::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, amountOfFramesInAnimation, effect, visualEffect);
}

void AbilitySpeedAura::OnLoad() {
    // Rounded before the area gets its link to this ability.
    stats.speed = RoundedStat(stats.speed);
    if (effect) {
        effect->SetLayer(LayerSet::Friend(tank->team));
        if (const Ref<SpeedArea> area = effect->GetComponent<SpeedArea>()) area->ability = this;
        ScaleToDiameter(effect, stats.radius);
        effect->SetActive(false);
    }
    if (visualEffect) {
        ScaleToDiameter(visualEffect, stats.radius);
        visualEffect->SetActive(false);
    }
    if (tank->animator) {
        // Worked out only on load: a duration changed later would not reach the animator.
        tank->animator->SetFloat("speedDuration", SpeedAnimationRate(amountOfFramesInAnimation, stats.duration));
    }
}

void AbilitySpeedAura::On() {
    if (effect) effect->SetActive(true);
    if (visualEffect) visualEffect->SetActive(true);
    PlayTriggerAnimation();
}

void AbilitySpeedAura::Off() {
    if (effect) effect->SetActive(false);
    if (visualEffect) visualEffect->SetActive(false);
}

}  // namespace hb
