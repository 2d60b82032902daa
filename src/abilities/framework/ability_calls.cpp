/*
 * Carries ability use between client and server and applies what arrives. A request starts in one
 * of the `Server...` methods, goes out through `RPCommand` where it has to cross the network, and
 * comes in again through `OnRpc`, which picks the method to run. Targets travel as ids and the
 * aimed point as one packed integer; `AbilityCastInfo::FromRaw` unpacks both before `ActionUse` or
 * `TriggerSubAbility` sees them. `RequestAbilityState` and `OnReplicateAbilityState` form a pair
 * that copies the state of an ability in use to one client.
 */
#include "abilities/framework/ability.h"
#include "abilities/framework/sub_ability.h"
#include "core/logging/debug.h"
#include "core/tables/tables.h"
#include "game/compressed_pose.h"
#include "game/tank/interactable_tank.h"
#include "game/tutorial/on_boarding_io.h"
#include "net/rpc/rp_command.h"

namespace hb {

// An ability id has to be unique only within its tank, because the tank's nid is the other half of
// the address.
RpcAddress Ability::GetRpcAddress() const { return {.nid = tank->nid, .abilityId = id}; }

// The argument lists given to `RPCommand` must fit the parameters of the methods named here, so a
// changed signature means changing its senders too.
bool Ability::OnRpc(const RpcCall& call) {
    switch (call.method) {
        case RpcMethod::Activate: return call.Invoke(this, &Ability::Activate);
        case RpcMethod::ActivateSecondary: return call.Invoke(this, &Ability::ActivateSecondary);
        case RpcMethod::CancelCasting: return call.Invoke(this, &Ability::CancelCasting);
        case RpcMethod::FinishActivating: return call.Invoke(this, &Ability::FinishActivating);
        case RpcMethod::MulticastTriggerSubAbility: return call.Invoke(this, &Ability::MulticastTriggerSubAbility);
        case RpcMethod::OnReplicateAbilityState: return call.Invoke(this, &Ability::OnReplicateAbilityState);
        case RpcMethod::RequestAbilityState: return call.Invoke(this, &Ability::RequestAbilityState);
        case RpcMethod::RPCMulticastActionUse: return call.Invoke(this, &Ability::RPCMulticastActionUse);
        case RpcMethod::RPCServerActionUse: return call.Invoke(this, &Ability::RPCServerActionUse);
        // A request for the game server: a client that receives one has nothing to do, and must not send it on.
        case RpcMethod::ServerCancelCasting: return true;
        default: return NetworkObject::OnRpc(call);
    }
}

void Ability::ServerActionUse(const AbilityCastInfo& info) {
    const bool aimsAtGround = targetType == AbilityTargetType::LocationTarget;
    RPCServerActionUse(info.TargetNids(), aimsAtGround ? Extensions::ToInt(info.TargetLocation, 0) : 0);
}

void Ability::RPCServerActionUse(const std::vector<std::uint8_t>& targetNids, std::int32_t compressedLocation) {
    // One method serves both ends: on a client it forwards its own arguments, and on the server
    // the same call takes this branch and performs the use.
    if (isServer()) {
        OnBoardingIO::Instance->OnAbilityTrigger(*tank, *this);
        ActionUse(AbilityCastInfo::FromRaw(targetNids, compressedLocation));
    } else {
        RPCommand::SendToServer(RpcMethod::RPCServerActionUse, *this, {targetNids, compressedLocation});
    }
}

void Ability::RPCMulticastActionUse(const std::vector<std::uint8_t>& targetNids, std::int32_t compressedLocation) {
    // There is no server test, so the receiver performs the use at once, still subject to the
    // range and usability checks in `ActionUse`.
    ActionUse(AbilityCastInfo::FromRaw(targetNids, compressedLocation));
}

void Ability::ServerActivateSecondary() {
    // Checking here saves a pointless message; `ActivateSecondary` checks again where the call is
    // carried out.
    if (IsSecondaryUsable()) RPCommand::SendToServer(RpcMethod::ActivateSecondary, *this);
}

void Ability::ServerCancelCasting() {
    // The tutorial's router would hand the request straight back to this method.
    if (isServer()) {
        CancelCasting(static_cast<std::uint8_t>(AbilityCancellationReason::CancelOrder));
    } else {
        RPCommand::SendToServer(RpcMethod::ServerCancelCasting, *this);
    }
}

void Ability::RequestAbilityState() {
    const std::array times{lastCastTime, lastActivationTime, cooldownStartTime, rechargeStartTime, timeSpentCasting};
    const bool unused = std::ranges::all_of(times, [](float time) { return time == kNotSet; });
    // An ability still in its starting condition has nothing to report. One start time that is
    // set, or one missing charge, is enough to send the whole state.
    if (state == AbilityState::Ready && charges == stats.charges && unused) return;

    Debug::Log("Sending ability state to client");
    // The values must stay in the parameter order of `OnReplicateAbilityState`. The server's
    // current time goes along so that the client can convert the start times to its own clock.
    RPCommand::SendToClient(tank->connectionToClient, RpcMethod::OnReplicateAbilityState, *this,
                            {static_cast<std::uint8_t>(state), static_cast<std::uint8_t>(charges), Time::Now(),
                             lastCastTime, lastActivationTime, cooldownStartTime, rechargeStartTime,
                             Extensions::ToInt(castInfo.TargetLocation, 0), castInfo.TargetNids(), timeSpentCasting});
}

void Ability::OnReplicateAbilityState(std::uint8_t newState, std::uint8_t newCharges, float serverTime, float castTime,
                                      float activationTime, float cooldownTime, float rechargeTime,
                                      std::int32_t compressedTargetLocation,
                                      const std::vector<std::uint8_t>& targetNids, float spentCasting) {
    Debug::Log("Received ability state");
    // Tested before anything is written, so a dropped message leaves the ability as it was.
    // `Cooldown` is the last state, with the value 3, so 4 and above are refused.
    if (newState > Bits(AbilityState::Cooldown)) {
        Debug::LogWarning(fmt::format("Dropped the unknown state {} of ability {}_{}", newState, tank->nid, id));
        return;
    }
    state = AbilityState{newState};
    // Holds from an activation that is over according to the server would otherwise stay on the
    // tank.
    if (state != AbilityState::Activating) ReleaseTank();
    SetCharges(newCharges);
    // A length of time, not a point in time, so it is taken over without the clock offset.
    timeSpentCasting = spentCasting;

    // Shifts server times onto the local clock. With a server time of 100 and a local time of 40
    // the offset is -60, so a cast begun at 98 becomes 38, two seconds ago on both sides.
    const float offset = Time::Now() - serverTime;
    lastCastTime = offset + castTime;
    lastActivationTime = offset + activationTime;
    cooldownStartTime = offset + cooldownTime;
    rechargeStartTime = offset + rechargeTime;
    castInfo = AbilityCastInfo::FromRaw(targetNids, compressedTargetLocation);
    Debug::Log("Ability state replicated");
}

void Ability::MulticastTriggerSubAbility(const std::vector<std::uint8_t>& targetNids, std::int32_t targetLocation,
                                         std::uint8_t subAbilityId) {
    TriggerSubAbility(AbilityCastInfo::FromRaw(targetNids, targetLocation), subAbilityId);
}

void Ability::TriggerSubAbility(const AbilityCastInfo& info, std::uint8_t subAbilityId) {
    const auto entry = subAbilities.find(subAbilityId);
    const std::string kind = entry != subAbilities.end() ? entry->second : "";
    // Asked before `Get` so that the log tells a kind that is no sub-ability from one that has no
    // usable template. An id without an entry gets here with an empty kind.
    if (!SubAbility::IsKind(kind)) {
        Debug::LogWarning("Type {" + kind + "} is not a subability type.");
    } else if (const Ref<SubAbility> sub = SubAbility::Get(kind)) {
        sub->Trigger(*tank, info, RowById(SubAbilityIO::data, subAbilityId));
    } else {
        Debug::LogWarning("Could not get subability for type {" + kind + "}");
    }
}

}  // namespace hb
