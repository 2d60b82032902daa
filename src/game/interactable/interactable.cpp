/*
 * Applies health, state bits, team and pose to an object in the match, and tells listeners,
 * widgets and effects what changed. New health passes through OnHealth and new bits through
 * OnBitInteractable, which compares the set with the one it stored last and acts on the
 * difference. In the tutorial Damage feeds OnHealth directly, and OnHealth turns zero health into
 * the Dead bit. Heal stores the new health and sends it to the clients.
 */
#include "game/interactable/interactable.h"

#include <algorithm>

#include "core/logging/debug.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/interactable/tank_state_edges.h"
#include "game/layer_set.h"
#include "game/match/game_manager.h"
#include "game/structures/interactable_base.h"
#include "game/tank/interactable_tank.h"
#include "game/tutorial/on_boarding_io.h"
#include "net/objects/game_events.h"
#include "net/protocol/game_command_table.h"
#include "platform/render/animation/animator.h"
#include "platform/scene/bindings.h"
#include "presentation/effects/hit_blink.h"
#include "presentation/hud/floating_text_manager.h"
#include "presentation/hud/health_bar_manager.h"

namespace hb {
namespace {

/// Smaller changes of health show no number.
constexpr float kLeastShownDamage = 1;
constexpr float kLeastShownHealing = 10;
constexpr Color kDamageColor{1, 0, 0, 1};
constexpr Color kHealingColor{0, 1, 0, 1};

}  // namespace

void Interactable::Describe(Bindings& bind) {
    HB_FIELDS(bind, healthMax, xpReward, targetSelectorScale, animator, hitBlink);
}

void Interactable::OnStartClient() { initializationLight.Set(); }

bool Interactable::isServer() { return GameManager::onBoarding; }

void Interactable::StoreHealth(float value) {
    // Comparisons with NaN are false, so clamping cannot be relied on to bring it into range.
    if (!std::isfinite(value)) return;
    // Until healthMax is known only the lower bound applies; clamping to a maximum of 0 would wipe
    // a health that arrives early.
    health = healthMax > 0 ? std::clamp(value, 0.0F, healthMax) : std::max(0.0F, value);
}

// Takes the new health, not the change. The value is bounded first, so the damage is what the
// object really loses: at 30 of 100, a value of -20 becomes 0 and the damage is 30, while a value
// of 130 becomes 100 and the damage is -70, a heal.
void Interactable::OnHealth(float value) {
    if (!std::isfinite(value)) return;
    if (healthMax > 0) value = std::min(value, healthMax);
    value = std::max(0.0F, value);
    const float damage = std::max(0.0F, health) - value;
    if (damage > 0) {
        // The new health stands whatever the listeners write back, but shields still need to hear of the hit.
        OnModifyDamageTakenEventArgs hit{damage};
        OnModifyDamageTaken.Raise(*this, hit);
        OnDamageTaken.Raise(*this, {damage});
    }
    ShowHealthChange(damage);
    if (hitBlink && value < health) hitBlink->Hit();
    // Stored after the number and the blink, which need the old value, and before the bar is
    // refreshed, since HealthShare reads this field.
    health = value;
    HealthBarManager::Refresh(nid, HealthShare());
    OnHealthCallback();

    if (!isServer()) return;
    if (LocalPlayer::tank == this) OnBoardingIO::Instance->OnDamageTaken(*LocalPlayer::tank, damage);
    // A repeated zero does not run OnDead again, because OnBitInteractable finds Dead already in
    // bitPrevious.
    if (health <= 0) OnBitInteractable(BitInteractable::Dead);
}

void Interactable::ShowHealthChange(float damage) const {
    // Healing arrives as negative damage. A hit of 1 and a heal of 10 are shown; a hit of 0.6 and
    // a heal of 9 are not.
    if (damage < kLeastShownDamage && damage > -kLeastShownHealing) return;
    // The greater the share of its full health, the larger the number and the longer it stays.
    const float emphasis = 1.5F * std::abs(damage) / healthMax;
    // Losing 40 of 100 gives an emphasis of 0.6, hence 1.4 and 1.6. Both are capped at 2, which
    // the first reaches at 80 of 100.
    FloatingTextManager::HitAmount(object->Position(), ToFixed(std::abs(damage), 0), std::min(2.0F, emphasis + 0.8F),
                                   std::min(2.0F, emphasis + 1), damage > 0 ? kDamageColor : kHealingColor);
}

void Interactable::OnBitInteractable(BitInteractable value) {
    const BitInteractable previous = bitPrevious;
    const BitInteractable changed = previous ^ value;
    // Stored before the handlers run, because the tests in Extensions read this field and not the
    // argument.
    bit = value;
    if (HasAny(changed, BitInteractable::Dead)) {
        // Dead also counts as changed when it falls, and this test lets only the rise through. A
        // change of Dead in either direction also keeps the Defeated branch from running.
        if (Extensions::IsDead(this)) {
            OnInteractableDead.Raise(*this);
            if (hitBlink) hitBlink->Clear();
            OnDead();
            GameEvents::OnInteractableKilled.Raise(this);
        }
    } else if (HasAny(changed & value, BitInteractable::Defeated)) {
        OnDefeated();
        GameEvents::OnInteractableDefeated.Raise(this);
    }
    if (auto* tank = dynamic_cast<InteractableTank*>(this)) ApplyTankStateEdges(*tank, previous);
    // Copies the field and not the argument, so bits that a handler has just changed count as
    // already seen.
    bitPrevious = bit;
    if (nid == 0) Debug::Log("Server_BitInteractable run before Start (nid not init): " + ToText(value));
}

void Interactable::OnTeam(TypeTeam value) {
    team = value;
    if (isLocalObject) LocalPlayer::team = value;
    const bool letsOwnTeamThrough = HasAny(type, TypeInteractable::Gate | TypeInteractable::Spawn);
    object->SetLayer(letsOwnTeamThrough ? LayerSet::Gate(team) : LayerSet::Team(team));
    // Team B sits on layer 9, or 25 for a gate or spawn platform, and its mask holds layers 8, 10,
    // 11, 24, 26 and 27.
    enemyMask = LayerSet::Enemies(team);
}

void Interactable::OnRotateToAngle(float value) {
    if (!std::isfinite(value)) return;
    if (nid == 0) Debug::Log("Hook_RotateOnce run before Start (nid not init): " + ToText(value));
    rotateOnce = value;
    PerformRotation();
}

void Interactable::PerformRotation() { object->SetYaw(rotateOnce); }

void Interactable::OnPositionSync(CompressedPose location, float rotation, float hp) {
    object->SetPosition(Extensions::ToVector(location));
    object->SetYaw(rotation);
    // A correction is no hit: with the health stored first, nothing blinks and no number shows.
    StoreHealth(hp);
    // The damage now comes out as 0, so this call refreshes the bar, runs the callback and, in the
    // tutorial, still turns zero health into Dead.
    OnHealth(hp);
}

void Interactable::OnStealthCleared() {
    GameCommandTable::OBJECT_POSITION_SYNC(nid, Extensions::ToInt(object->Position()), object->Yaw(), health)
        .SendToEnemies(team);
}

// Drops the hit unless the target is alive, the game is running and the source is an active
// registered object. Listeners may change the amount before it is rounded up, so 12.2 costs 13
// points.
void Interactable::Damage(float damageIncoming, uint8_t sourceNid, Ability* sourceAbility) {
    if (!Extensions::IsAlive(this) || !GameManager::isGameRunning || !GetByNid(sourceNid)) return;
    OnModifyDamageTakenEventArgs hit{damageIncoming};
    OnModifyDamageTaken.Raise(*this, hit);
    const float amount = std::ceil(hit.DamageAmount);
    OnDamageTaken.Raise(*this, {amount});
    OnHealth(health - amount);

    auto* base = dynamic_cast<InteractableBase*>(this);
    if (base != nullptr && LocalPlayer::tank && team != LocalPlayer::tank->team) {
        OnBoardingIO::Instance->OnEnemyBaseDamage(*base, sourceAbility, amount);
    }
    if (Extensions::IsStealth(this)) {
        // BitClear leaves bitPrevious alone, so the next OnBitInteractable still sees Stealth as a
        // bit that fell.
        Extensions::BitClear(this, BitInteractable::Stealth);
        OnStealthCleared();
    }
    if (health <= 0) OnInteractableDead.Raise(*this);
}

void Interactable::Heal(float value, uint8_t /*sourceNid*/) {
    // At full health this returns before anything is sent, so a heal without effect causes no
    // traffic.
    if (!Extensions::IsAlive(this) || !GameManager::isGameRunning || health >= healthMax) return;
    health = std::min(healthMax, health + value);
    Rpc_Health(health);
}

void Interactable::Rpc_Health(float value) const { GameCommandTable::HEALTH_CHANGE(nid, value).SendToAllClients(); }

// Only sends the set; this object's own bits are not touched here.
void Interactable::Server_BitInteractable(BitInteractable value) const {
    GameCommandTable::GAME_BIT_INTERACTABLE(value, nid).SendToAllClients();
}

}  // namespace hb
