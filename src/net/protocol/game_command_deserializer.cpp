/*
 * Decodes the payload of a received command into the matching alternative of `GCData`.
 * `Deserialize` opens a reader over the payload and picks a layout by command id. Flat records go
 * straight to `ReadFields`; the others have a helper, because a count, a flag, a packed number or
 * a sub-protocol shapes what follows. The payload carries no field names or types, so the order of
 * the reads is the format and must match the order of the writes. A read past the end throws
 * through the helper, and no record is returned.
 */
#include "net/protocol/game_command_deserializer.h"

#include <stdexcept>

namespace hb {
namespace {

/// Reads these fields of the record, in this order.
template <class Record, class... Field>
Record ReadFields(NetworkReader& reader, Field Record::*... fields) {
    // Only the listed fields are filled, so a caller can add one that needs another kind of read,
    // as `ReadSpawnPlayer` does with `skin` and `ReadRpc` with `methodPayload`.
    Record record;
    reader.ReadInto(record.*fields...);
    return record;
}

// The kind of move comes first because it decides what the next four bytes are: a multiplier or a
// location. `GameCommandTable::TANK_MOVE` branches on the same value. Since both forms have the
// same length, a mismatch between the two branches would not run out of data but yield a
// meaningless number.
GCTankMove ReadTankMove(NetworkReader& reader) {
    GCTankMove move{.protocol = reader.Read<TankMoveProto>()};
    if (move.protocol == TankMoveProto::SPEED_MULTIPLIER) {
        reader.ReadInto(move.speedmulti, move.nid);
    } else {
        reader.ReadInto(move.location, move.nid);
    }
    return move;
}

// One byte gives the number of teams, and zero leaves both containers empty. `teams` keeps the
// order of the wire, while `teamScores` is keyed by team, so for a team that is listed twice the
// later figures replace the earlier ones.
GCScoreData ReadScore(NetworkReader& reader) {
    GCScoreData score;
    score.teams.resize(reader.Read<uint8_t>());
    for (TypeTeam& team : score.teams) {
        TeamScoreData s;
        reader.ReadInto(team, s.BaseKills, s.TowerKills, s.WallKills, s.GateKills, s.TankKills, s.DamageDone, s.Points);
        score.teamScores[team] = s;
    }
    return score;
}

// `skin` is read apart because it travels as a packed number of one to five bytes, which
// `ReadInto` would not recognise.
GCSpawnPlayer ReadSpawnPlayer(NetworkReader& reader) {
    auto player = ReadFields(reader, &GCSpawnPlayer::tank_id, &GCSpawnPlayer::user_id, &GCSpawnPlayer::username);
    player.skin = reader.ReadPacked();
    return player;
}

// The arguments stay raw here, since their types depend on the method; `Assembler::OnRPC` decodes
// them with its signature.
GCRPCData ReadRpc(NetworkReader& reader) {
    auto call = ReadFields(reader, &GCRPCData::methodIndex, &GCRPCData::nid);
    call.methodPayload = reader.ReadBytesWithLength();
    return call;
}

// The shared fields come first, and `private_protocol` among them selects the rest. Each record is
// built from `common`, so these fields carry over and only its own remain to be read.
GCData ReadSpawn(NetworkReader& reader) {
    const auto common =
        ReadFields(reader, &GCNetworkSpawn::private_protocol, &GCNetworkSpawn::nid, &GCNetworkSpawn::prefab);
    switch (common.private_protocol) {
        case SpawnProto::TANK: {
            GCTankSpawn tank{common};
            reader.ReadInto(tank.isLocal);
            // `user_id` is on the wire only when `isLocal` is true. Reading it in the other case
            // would consume the bytes of `team` and shift every field after it.
            if (tank.isLocal) reader.ReadInto(tank.user_id);
            reader.ReadInto(tank.team, tank.skin, tank.bit, tank.health, tank.location, tank.rotation,
                            tank.speedMultiplier, tank.targetNid, tank.username, tank.spawnName, tank.abilitiesTier);
            return tank;
        }
        case SpawnProto::POWERUP: {
            GCPowerUpSpawn pad{common};
            reader.ReadInto(pad.location, pad.rotation);
            return pad;
        }
        case SpawnProto::SPAWNBASE: {
            GCSpawnBaseSpawn platform{common};
            reader.ReadInto(platform.location, platform.rotation, platform.team, platform.playerAmount);
            return platform;
        }
        case SpawnProto::GAME_MANAGER: {
            // The two times come in the opposite order to those of GAME_TIMESET.
            GCGameManagerSpawn manager{common};
            reader.ReadInto(manager.gameTime, manager.waitTime, manager.gBit, manager.battle_id);
            return manager;
        }
        // Every value without a case above is read with this layout, not just one enumerator.
        default: {
            GCInteractableSpawn structure{common};
            reader.ReadInto(structure.bit, structure.team, structure.health, structure.location, structure.rotation);
            return structure;
        }
    }
}

}  // namespace

GCData GameCommandDeserializer::Deserialize(const MSGGameCommand& cmd) {
    NetworkReader r = cmd.PayloadReader();
    switch (cmd.CommandID) {
        using enum CommandProto;
        case TANK_MOVE: return ReadTankMove(r);
        case TANK_SHOT: return ReadFields(r, &GCTarget::target_nid, &GCTarget::tank_nid);
        case TANK_EMOTE: return ReadFields(r, &GCEmote::id, &GCEmote::nid);
        case NETWORK_OBJECT_POS_CORRECTION:
            return ReadFields(r, &GCPositionSync::nid, &GCPositionSync::location, &GCPositionSync::rotation,
                              &GCPositionSync::health);
        case BASE_SET_TARGET:
            return ReadFields(r, &GCBaseTargetSet::index, &GCBaseTargetSet::target_nid, &GCBaseTargetSet::nid);
        case TOWER_SHOOTING: return ReadFields(r, &GCTowerShooting::target_nid, &GCTowerShooting::nid);
        case INTERACTABLE_HEALTH_CHANGE: return ReadFields(r, &GCHealthChange::target_nid, &GCHealthChange::new_health);
        case GAME_TIMESET:
            return ReadFields(r, &GCTimeSet::waittime, &GCTimeSet::gametime, &GCTimeSet::battle_id, &GCTimeSet::bit,
                              &GCTimeSet::tank_id);
        case GAME_BIT: return ReadFields(r, &GCGameBit::newbit);
        case GAME_BIT_INTERACTABLE: return ReadFields(r, &GCBitInteractable::iBit, &GCBitInteractable::nid);
        case GAME_TIMESCALES: return ReadFields(r, &GCTimeScale::val);
        case GAME_SCORE: return ReadScore(r);
        case POWERUP_SPAWNER_STATE:
            return ReadFields(r, &GCPowerupSpawnerState::powerupSpawnerNid, &GCPowerupSpawnerState::isSpawned,
                              &GCPowerupSpawnerState::powerupTypeId, &GCPowerupSpawnerState::activatingTankNid);
        case GAME_STATE_VARS: return ReadFields(r, &GCInt::number);
        case SPAWN_PLAYER: return ReadSpawnPlayer(r);
        case SYSTEM_KEEPALIVE: return ReadFields(r, &GCKeepAlive::checksum);
        case SYSTEM_RPC: return ReadRpc(r);
        case SYSTEM_REJECT_ENTRY: return ReadFields(r, &GCSystemMessage::msg);
        case SYSTEM_WAITTIME: return ReadFields(r, &GCSystemWaitTime::waittime);
        case NETWORK_SPAWN: return ReadSpawn(r);
        // These return an empty `GCData` without reading the payload, so the nid of a
        // `NETWORK_UNSPAWN` is found in `Payload` and not in a record.
        case TANK_FULLSTOP:
        case NETWORK_UNSPAWN: return {};
        // Leaves the switch for the throw below, which an id that matches no enumerator reaches as
        // well.
        case TANK_ABILITY: break;
    }
    throw std::runtime_error("There is no reader for the game command " + ToText(cmd.CommandID));
}

}  // namespace hb
