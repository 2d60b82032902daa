/*
 * Runs the life of an ability: `ActionUse` starts a cast or activates at once, `Activate` leads to
 * `Activating` or straight to `Cooldown`, and `UpdateAbilityState` moves things on as time passes.
 * Progress is kept as start times, with `kNotSet` for none, and compared with the clock and the
 * lengths in `stats`. The server ends casts and watches for interruptions, while clients wait for
 * its calls. What an activation holds on the tank is collected in `holds` and has to be released
 * on each way out.
 */
#include "abilities/framework/ability.h"
#include "core/logging/debug.h"
#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_move.h"
#include "net/rpc/rp_command.h"
#include "presentation/hud/health_bar_manager.h"

namespace hb {
namespace {

constexpr float kInterruptedMessageSeconds = 3;

// A start of 20 and a length of 5 leave 2 seconds at time 23, and 0 rather than -5 at time 30.
float SecondsLeft(float start, float length) { return std::max(0.0f, start + length - Time::Now()); }

}  // namespace

float Ability::RemainingCooldown() const {
    // One charge is enough to be usable, so the wait counts only when none is left, and then runs
    // from the start of the recharge.
    if (state != AbilityState::Cooldown || (UsesCharges() && charges > 0)) return 0;
    return SecondsLeft(UsesCharges() ? rechargeStartTime : cooldownStartTime, stats.cooldown);
}

float Ability::RemainingActivationTime() const {
    return state == AbilityState::Activating ? SecondsLeft(lastActivationTime, stats.duration) : 0;
}

float Ability::RemainingCastTime() const {
    return state == AbilityState::Casting ? SecondsLeft(lastCastTime, stats.casttime) : 0;
}

float Ability::TimeSpentCasting() const {
    // A cast of 3 seconds cancelled after 1.2 gives 1.2 if it finishes anyway. A cast that ran its
    // course left `timeSpentCasting` unset and gives the full 3.
    return HasFlag(AbilityFlags::AlwaysFinishCast) && timeSpentCasting >= 0 ? timeSpentCasting : stats.casttime;
}

void Ability::ActionUse(const AbilityCastInfo& info) {
    castInfo = info;
    // Only the server fills in missing targets.
    if (isServer() && AimsAtTargets() && castInfo.TargetInteractables().empty()) {
        castInfo.SetTargetInteractables(GetDefaultTargets(tank->targetInteractable != nullptr));
    }
    // Compares squares to avoid a root: with a range of 10, a point 12 away gives 144 against 100
    // and is refused.
    const bool outOfRange = targetType == AbilityTargetType::LocationTarget &&
                            SqrDistanceTo(castInfo.TargetLocation) > stats.range * stats.range;
    if (outOfRange || !IsUsable()) return;

    // Comes before `StartCasting` adds the move listener, so this stop cannot cancel the cast it
    // belongs to.
    if (HasAny(stats.bit, BitAbility::Fullstop)) tank->move->PerformFullStop();
    lastCastTime = Time::Now();
    if (HasFlag(AbilityFlags::CastTime)) {
        StartCasting();
    } else {
        Activate();
    }
}

// Casting.

void Ability::StartCasting() {
    state = AbilityState::Casting;
    lastCastTime = Time::Now();
    // Clears the value of an earlier cancelled cast, which `TimeSpentCasting` would otherwise
    // return.
    timeSpentCasting = kNotSet;
    if (isServer()) WatchForInterruptions();
    OnCasting();
}

void Ability::WatchForInterruptions() {
    const auto cancelFor = [this](AbilityCancellationReason reason) {
        return [this, reason](auto&&...) { CancelCasting(static_cast<std::uint8_t>(reason)); };
    };
    // Adding listeners over old ones would overwrite their ids, and the old ones could then no
    // longer be removed.
    StopWatching();
    moveListener = tank->move->OnModifyMoveDestination.Add(this, cancelFor(AbilityCancellationReason::MoveOrder));
    deathListener = tank->OnInteractableDead.Add(this, cancelFor(AbilityCancellationReason::Death));
}

void Ability::StopWatching() {
    tank->move->OnModifyMoveDestination.Remove(std::exchange(moveListener, 0));
    tank->OnInteractableDead.Remove(std::exchange(deathListener, 0));
}

void Ability::CancelCasting(std::uint8_t reason) {
    if (state != AbilityState::Casting) return;
    if (HasFlag(AbilityFlags::AlwaysFinishCast)) {
        // Measured before `Activate`, which clears `lastCastTime`.
        timeSpentCasting = Time::Now() - lastCastTime;
        // A client goes on casting until the server's `Activate`.
        if (isServer()) Activate();
        return;
    }
    HealthBarManager::SetMessage(tank->nid, "Interrupted", kInterruptedMessageSeconds);
    // An interrupted cast costs nothing: `Activate`, which spends the charge and leads to the
    // cool-down, has not run.
    lastCastTime = kNotSet;
    state = AbilityState::Ready;
    StopWatching();
    OnCastingCancelled(AbilityCancellationReason{reason});
}

// The activation.

void Ability::Activate() {
    // From here on a move order or a death must no longer count as an interruption of the cast.
    StopWatching();
    if (UsesCharges()) {
        if (charges <= 0) {
            if (state == AbilityState::Cooldown) return;
            Debug::LogWarning("Ability was activated even though it had no charges left.");
            StartCooldown();
            return;
        }
        SetCharges(charges - 1);
    }
    // An ability with a duration starts its cool-down in `FinishActivating`, when the effect ends,
    // and not now.
    if (stats.duration > 0) {
        state = AbilityState::Activating;
    } else {
        StartCooldown();
    }
    lastCastTime = kNotSet;
    lastActivationTime = Time::Now();

    TakeHoldOfTank();
    // The guard keeps a failing hook from skipping the release below. State and holds are set
    // beforehand, so a hook may itself call `FinishActivating`.
    RunGuarded("Ability::Activate", [this] { RunActivationHook(); });
    // Without a duration no `FinishActivating` follows.
    if (state != AbilityState::Activating) ReleaseTank();
}

void Ability::TakeHoldOfTank() {
    // A second activation replaces the holds of the first instead of adding to them.
    ReleaseTank();
    if (HasFlag(AbilityFlags::DisablesNav)) holds.push_back(tank->NavEnabled.Add(false));
    if (HasFlag(AbilityFlags::DisablesCollision)) holds.push_back(tank->HasCollision.Add(false));
    if (HasFlag(AbilityFlags::Kinematic)) holds.push_back(tank->Kinematic.Add(true));
}

void Ability::ReleaseTank() {
    // The list is emptied first, so a repeated call finds nothing left to remove.
    for (const auto& hold : std::exchange(holds, {})) hold.Remove();
}

void Ability::RunActivationHook() {
    // A copy, because the hook may start another use.
    const AbilityCastInfo info = castInfo;
    switch (targetType) {
        case AbilityTargetType::NoTarget: return On();
        // The target can be null, so `OnTarget` has to cope with that.
        case AbilityTargetType::SingleTarget: return OnTarget(info.TargetInteractable());
        case AbilityTargetType::MultiTarget: return OnTargets(info.TargetInteractables());
        case AbilityTargetType::LocationTarget: return OnLocation(info.TargetLocation);
    }
}

void Ability::ActivateSecondary() {
    if (IsSecondaryUsable()) OnSecondary();
}

void Ability::FinishActivating() {
    if (state != AbilityState::Activating) {
        Debug::LogWarning(fmt::format("Ability.FinishActivating() - {}_{} @ {}/{} was called when we were in state {}",
                                      stats.name, id, tank->object->name, tank->playerName, ToText(state)));
        return;
    }
    lastActivationTime = kNotSet;
    timeSpentCasting = kNotSet;
    StartCooldown();
    // The tank is free again, and the state is already `Cooldown`, by the time `Off` runs.
    ReleaseTank();
    Off();
    if (isServer() && HasFlag(AbilityFlags::MulticastFinishActivation))
        RPCommand::SendToAll(RpcMethod::FinishActivating, *this);
}

// Cool-down and charges.

void Ability::StartCooldown() {
    state = AbilityState::Cooldown;
    cooldownStartTime = Time::Now();
}

void Ability::RemoveCharge() {
    if (charges <= 0) {
        Debug::LogError("Tried to remove an ability charge without any available or when not in ready state.");
        return;
    }
    SetCharges(charges - 1);
    // The state test keeps a cool-down that is already running from starting over.
    if (charges <= 0 && state != AbilityState::Cooldown) StartCooldown();
}

void Ability::Recharge() {
    // Charges come back one at a time. With 1 of 3 left and a cool-down of 8, the second returns
    // after 8 seconds, and the next update starts the clock for the third.
    if (rechargeStartTime < 0 && charges < stats.charges) rechargeStartTime = Time::Now();
    if (Time::Now() - rechargeStartTime < stats.cooldown) return;
    // A full ability has no start time and can get past the test above; the minimum keeps its
    // count at the limit.
    SetCharges(std::min<int>(stats.charges, charges + 1));
    rechargeStartTime = kNotSet;
}

void Ability::UpdateAbilityState() {
    // Goes first so that a charge returning now ends the cool-down in this same update.
    if (UsesCharges()) Recharge();
    switch (state) {
        case AbilityState::Ready: break;
        case AbilityState::Casting:
            if (isServer() && Time::Now() > lastCastTime + stats.casttime) Activate();
            break;
        case AbilityState::Activating:
            // When time is up or the tank is dead, an ability without `MulticastFinishActivation`
            // ends itself here. One with the flag merely stops getting `OnActiveUpdate` and stays
            // `Activating` until `FinishActivating` is called elsewhere or the match stops
            // running.
            if (Time::Now() <= lastActivationTime + stats.duration && !Extensions::IsDead(tank) &&
                GameManager::isGameRunning) {
                OnActiveUpdate();
            } else if (!HasFlag(AbilityFlags::MulticastFinishActivation) || !GameManager::isGameRunning) {
                FinishActivating();
            }
            break;
        case AbilityState::Cooldown:
            if (RemainingCooldown() > 0) break;
            cooldownStartTime = kNotSet;
            state = AbilityState::Ready;
            break;
    }
}

}  // namespace hb
