/*
 * Carries out received game commands: a handler takes the typed record out of the command, finds
 * the object or manager it is meant for, and calls that. Object handlers look their target up by
 * network id at the moment of the call and keep nothing between calls, so a missing target costs
 * only that command. Match-wide state goes to GameManager, while spawning, keep-alive replies and
 * a refused entry go through NetworkDaemon. The handlers use those two instances without testing
 * them, so both must exist before such commands are dispatched.
 */
#include "net/dispatch/game_command_handler.h"

#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "game/structures/interactable_base.h"
#include "game/structures/interactable_tower.h"
#include "game/structures/powerup_spawner.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_emote.h"
#include "game/tank/tank_move.h"
#include "net/daemon/network_daemon.h"
#include "net/rpc/assembler.h"

namespace hb {
namespace {

/// The object is known, but destroyed or not yet revealed. Commands for it are no mistake.
bool IsDormant(uint8_t nid) { return Interactable::Exists(nid) && !Interactable::GetByNid(nid); }

void LogMissing(std::string_view handler, std::string_view what, std::string_view field, uint8_t value) {
    Log::Error("<color=red>{} <b>{} = null</b> - {}:{}</color>", handler, what, field, value);
}

/// The active object of this class with this id. Its absence is logged for `handler`, unless it is dormant.
template <class T>
Ref<T> Addressee(uint8_t nid, std::string_view handler, std::string_view what) {
    // The cast also comes back empty when the id belongs to an active object of another class.
    // Such an object is not dormant, so the mismatch is logged like an unknown id: a tower order
    // naming a tank's id is reported, not applied.
    const Ref<T> found = Interactable::GetByNid(nid).As<T>();
    if (!found && !IsDormant(nid)) LogMissing(handler, what, "nid", nid);
    return found;
}

// One location serves several protocols, which take the point, the yaw or both from it. Each case
// returns, so the warning at the end is reached only by a protocol value outside the list.
void ApplyMove(TankMove& move, const GCTankMove& order) {
    const Vec3 point = Extensions::ToVector(order.location);
    const float yaw = Extensions::ToRotation(order.location);
    switch (order.protocol) {
        case TankMoveProto::MOVE: return move.MoveTo(order.location);
        case TankMoveProto::TRANSIT: return move.TransitToPosition(point);
        case TankMoveProto::SPEED_MULTIPLIER: return move.SetSpeedMultiplier(order.speedmulti);
        case TankMoveProto::ROTATE: return move.RotateTowards(yaw);
        // For example, a point of (0, 0, 2) with yaw 1 starts a slide along (0, 0, 1), while yaw 0
        // stops it whatever the point is.
        case TankMoveProto::SLIDE:
            // The point is the direction, and the yaw only a switch.
            return yaw > 0 ? move.StartSliding(Normalized(point)) : move.StopSliding();
    }
    Log::Warning("Unhandled protocol {} in Relay_OnTankMove()", ToText(order.protocol));
}

}  // namespace

void GameCommandHandler::Relay_OnTankMove(const MSGGameCommand& cmd) {
    const auto& order = cmd.GCType<GCTankMove>();
    if (const Ref<InteractableTank> tank = Interactable::GetTankByNid(order.nid)) {
        ApplyMove(*tank->move, order);
    } else if (!IsDormant(order.nid)) {
        Log::Warning("[Relay_OnTankMove] Could not find InteractableTank by network id [{}]", order.nid);
    }
}

void GameCommandHandler::Relay_OnShotTargetNid(const MSGGameCommand& cmd) {
    const auto& shot = cmd.GCType<GCTarget>();
    if (const Ref<InteractableTank> tank = Interactable::GetTankByNid(shot.tank_nid)) {
        tank->OnShotTargetNid(shot.target_nid);
    } else if (!IsDormant(shot.tank_nid)) {
        LogMissing("Relay_OnShotTargetNid", "interactableTank", "target_nid", shot.target_nid);
    }
}

void GameCommandHandler::Relay_OnTankEmote(const MSGGameCommand& cmd) {
    const auto& emote = cmd.GCType<GCEmote>();
    // Addressee has already logged an absence that matters, so an empty result needs no else
    // branch.
    if (const auto tank = Addressee<InteractableTank>(emote.nid, "Relay_OnTankEmote", "interactableTank")) {
        tank->tankEmote->OnEmote(emote.id);
    }
}

void GameCommandHandler::Relay_OnObjectPositionCorrection(const MSGGameCommand& cmd) {
    const auto& sync = cmd.GCType<GCPositionSync>();
    if (const Ref<Interactable> target = Interactable::GetByNid(sync.nid)) {
        // A rotation or health that is NaN or infinite counts as not sent, and the object's
        // present value is passed in its place. With a rotation of 90 and a NaN health, the call
        // gets 90 and the current health.
        target->OnPositionSync(sync.location, std::isfinite(sync.rotation) ? sync.rotation : target->object->Yaw(),
                               std::isfinite(sync.health) ? sync.health : target->health);
    } else if (!IsDormant(sync.nid)) {
        Log::Error("Could not re-sync position of interactable [{}] (Not found)", sync.nid);
    }
}

void GameCommandHandler::Relay_OnBaseTargetSet(const MSGGameCommand& cmd) {
    const auto& aim = cmd.GCType<GCBaseTargetSet>();
    if (const auto base = Addressee<InteractableBase>(aim.nid, "Relay_OnBaseTargetSet", "interactableBase")) {
        base->OnSetTarget(aim.index, aim.target_nid);
    }
}

void GameCommandHandler::Relay_OnTowerShooting(const MSGGameCommand& cmd) {
    const auto& shot = cmd.GCType<GCTowerShooting>();
    if (const auto tower = Addressee<InteractableTower>(shot.nid, "Relay_OnTowerShooting", "interactableTower")) {
        tower->On_ShootingRelay(shot.target_nid);
    }
}

void GameCommandHandler::Relay_OnInteractableHealthChange(const MSGGameCommand& cmd) {
    const auto& change = cmd.GCType<GCHealthChange>();
    const Ref<Interactable> target = Interactable::GetByNid(change.target_nid);
    if (Extensions::IsAlive(target)) {
        target->OnHealth(change.new_health);
    } else if (!IsDormant(change.target_nid)) {
        LogMissing("Relay_OnHealthChange", "interactable", "target_nid", change.target_nid);
    }
}

void GameCommandHandler::Relay_OnBitInteractable(const MSGGameCommand& cmd) {
    const auto& state = cmd.GCType<GCBitInteractable>();
    if (const auto target = Addressee<Interactable>(state.nid, "Relay_OnBitInteractable", "interactable")) {
        target->OnBitInteractable(state.iBit);
    }
}

void GameCommandHandler::Relay_OnPowerupSpawnerState(const MSGGameCommand& cmd) {
    const auto& state = cmd.GCType<GCPowerupSpawnerState>();
    // Pads have a lookup of their own, so the dormancy test is not applied here and each failed
    // lookup is logged.
    if (const Ref<PowerupSpawner> pad = PowerupSpawner::GetByNid(state.powerupSpawnerNid)) {
        pad->OnPowerupSpawnerState(state.isSpawned, state.powerupTypeId, state.activatingTankNid);
    } else {
        Log::Error("Could not find powerup spawner in Relay_OnPowerupSpawnerState()");
    }
}

void GameCommandHandler::Relay_OnGameTimeSet(const MSGGameCommand& cmd) {
    GameManager::Instance->onRelayTimeSet(cmd.GCType<GCTimeSet>());
}

void GameCommandHandler::Relay_BitGame(const MSGGameCommand& cmd) {
    GameManager::Instance->OnBitGameRelay(static_cast<uint32_t>(cmd.GCType<GCGameBit>().newbit));
}

void GameCommandHandler::Relay_OnTimeScales(const MSGGameCommand& cmd) {
    Log::Info("[OnTimeScales] {}", cmd.ToString());
    GameManager::OnTimeScalesChange(cmd.GCType<GCTimeScale>().val);
}

void GameCommandHandler::Relay_OnScoreReceived(const MSGGameCommand& cmd) {
    GameManager::Instance->OnScoreDataReceived(cmd.GCType<GCScoreData>());
}

void GameCommandHandler::Relay_OnWaitTimeChange(const MSGGameCommand& cmd) {
    GameManager::WaitTimeSet(static_cast<int16_t>(cmd.GCType<GCSystemWaitTime>().waittime));
}

void GameCommandHandler::Relay_GameStateVars(const MSGGameCommand& cmd) {
    NetworkDaemon::Instance->spawner.OnGameStateVars(cmd.GCType<GCInt>().number);
}

void GameCommandHandler::Relay_OnKeepAliveResponse(const MSGGameCommand& cmd) {
    NetworkDaemon::Instance->OnKeepAlive(cmd.FrameIndex);
}

void GameCommandHandler::Relay_OnRPC(const MSGGameCommand& cmd) { Assembler::OnRPC(cmd.GCType<GCRPCData>()); }

void GameCommandHandler::Relay_OnRejectEntry(const MSGGameCommand& cmd) {
    Log::Info("Game entry rejected! [{}]", cmd.GCType<GCSystemMessage>().msg);
    // The link may already be gone when the refusal is handled. Closing it from inside a handler
    // also ends the delivery of commands still queued, since DeliverDueCommands stops once the
    // link is disposed.
    if (const Ref<TCPClient> link = NetworkDaemon::Instance->myClient) link->Close();
}

void GameCommandHandler::Relay_OnNetworkSpawn(const MSGGameCommand& cmd) {
    // The visitor is instantiated for every record type the command can hold, so the spawner
    // receives the concrete type and not just its base. A command with another record raises an
    // exception instead of being skipped, which lets the failure be reported with the command's
    // id.
    const auto spawn = []<class Record>(const Record& record) {
        if constexpr (std::derived_from<Record, GCNetworkSpawn>) {
            NetworkDaemon::Instance->spawner.Spawn(record);
        } else {
            throw NullReferenceError("The command does not carry a spawn record");
        }
    };
    std::visit(spawn, cmd.CommandData);
}

void GameCommandHandler::Relay_OnNetworkUnSpawn(const MSGGameCommand& cmd) {
    // The id is the first byte of the raw payload; no typed record is consulted. The emptiness
    // test must come first, because front() on an empty container is undefined.
    if (!cmd.Payload.empty()) NetworkDaemon::Instance->spawner.UnspawnObject(cmd.Payload.front());
}

}  // namespace hb
