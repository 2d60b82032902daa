/*
 * Counts successive hits on one target and floats the count on screen. OnTarget either extends the
 * streak or starts a new one, and a death of the tank or the current target ends it through
 * ResetConsecutives. Only the current target is listened to, so the listener moves whenever the
 * target changes.
 */
#include "abilities/catalogue/ability_leech.h"

#include "abilities/buffs/buff.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"
#include "platform/text/text.h"
#include "presentation/effects/fx_pool.h"
#include "presentation/hud/floating_text_manager.h"

namespace hb {
namespace {

constexpr Color kCounterColor{1, 0.92f, 0.016f, 1};

}  // namespace

void AbilityLeech::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, drainEffect);
}

void AbilityLeech::OnLoad() { tank->OnInteractableDead.Add(this, &AbilityLeech::OnSelfOrTargetDied); }

void AbilityLeech::ResetConsecutives() {
    if (previousTarget) previousTarget->OnInteractableDead.Remove(previousTargetDeath);
    previousTargetDeath = 0;
    // One, not zero, because OnTarget resets while counting the first hit on a new target.
    consecutiveCounter = 1;
    previousTarget = nullptr;
}

void AbilityLeech::OnTarget(Interactable* target) {
    if (target == nullptr) return;
    if (previousTarget && target == previousTarget.Get()) {
        // Six hits in a row on one target show 1, 2, 3, 4, 5, 5.
        consecutiveCounter = std::min(MaxConsecutiveCounter, consecutiveCounter + 1);
    } else {
        // Must come before previousTarget is replaced, as it needs the old target to remove the
        // old listener.
        ResetConsecutives();
        previousTarget = target;
        previousTargetDeath = target->OnInteractableDead.Add(this, &AbilityLeech::OnSelfOrTargetDied);
    }
    const Ref<Buff> buff = target->object->AddComponent<Buff>();
    buff->Duration = stats.duration;
    buff->SpawnEffectPrefab = drainEffect;
    FxPool::Explosion(target->object);
    // The count floats halfway between the tank and its target.
    const Vec3 between = (tank->object->Position() + target->object->Position()) * 0.5f;
    FloatingTextManager::HitAmount(between, ToText(consecutiveCounter), 1, 1, kCounterColor);
}

void AbilityLeech::TearDown() {
    if (tank) tank->OnInteractableDead.RemoveAll(this);
    if (previousTarget) previousTarget->OnInteractableDead.RemoveAll(this);
}

}  // namespace hb
