#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "core/data/match_flags.h"
#include "core/data/team_score_data.h"
#include "net/protocol/command_proto.h"

// The decoded payloads of the game commands. A `location` is a compressed pose, a `rotation` a yaw in degrees, and a
// `nid` the network id of an object.
namespace hb {

/// It carries `speedmulti` for a change of speed and `location` for every other kind.
struct GCTankMove {
    uint8_t nid = 0;
    int32_t location = 0;
    TankMoveProto protocol = {};
    float speedmulti = 0;
    bool operator==(const GCTankMove&) const = default;
};

struct GCTarget {
    uint8_t tank_nid = 0;
    uint8_t target_nid = 0;
    bool operator==(const GCTarget&) const = default;
};

struct GCEmote {
    uint16_t id = 0;
    uint8_t nid = 0;
    bool operator==(const GCEmote&) const = default;
};

struct GCPositionSync {
    uint8_t nid = 0;
    int32_t location = 0;
    float rotation = 0;
    float health = 0;
    bool operator==(const GCPositionSync&) const = default;
};

/// `index` names one of the beams of base `nid`.
struct GCBaseTargetSet {
    uint8_t index = 0;
    uint8_t target_nid = 0;
    uint8_t nid = 0;
    bool operator==(const GCBaseTargetSet&) const = default;
};

struct GCTowerShooting {
    uint8_t target_nid = 0;
    uint8_t nid = 0;
    bool operator==(const GCTowerShooting&) const = default;
};

struct GCHealthChange {
    uint8_t target_nid = 0;
    float new_health = 0;
    bool operator==(const GCHealthChange&) const = default;
};

struct GCTimeSet {
    int16_t waittime = 0;
    int16_t gametime = 0;
    std::string battle_id = {};
    BitGame bit = {};
    uint8_t tank_id = 0;
    bool operator==(const GCTimeSet&) const = default;
};

struct GCGameBit {
    BitGame newbit = {};
    bool operator==(const GCGameBit&) const = default;
};

struct GCBitInteractable {
    BitInteractable iBit = {};
    uint8_t nid = 0;
    bool operator==(const GCBitInteractable&) const = default;
};

struct GCTimeScale {
    float val = 0;
    bool operator==(const GCTimeScale&) const = default;
};

/// `teams` is in place order.
struct GCScoreData {
    std::vector<TypeTeam> teams = {};
    std::map<TypeTeam, TeamScoreData> teamScores = {};
    bool operator==(const GCScoreData&) const = default;
};

struct GCPowerupSpawnerState {
    uint8_t powerupSpawnerNid = 0;
    bool isSpawned = false;
    uint8_t powerupTypeId = 0;
    uint8_t activatingTankNid = 0;
    bool operator==(const GCPowerupSpawnerState&) const = default;
};

struct GCInt {
    int32_t number = 0;
    bool operator==(const GCInt&) const = default;
};

struct GCSpawnPlayer {
    uint8_t tank_id = 0;
    std::string user_id = {};
    std::string username = {};
    uint32_t skin = 0;
    bool operator==(const GCSpawnPlayer&) const = default;
};

struct GCKeepAlive {
    int32_t checksum = 0;
    bool operator==(const GCKeepAlive&) const = default;
};

struct GCRPCData {
    int32_t methodIndex = 0;
    uint8_t nid = 0;
    std::vector<uint8_t> methodPayload = {};
    bool operator==(const GCRPCData&) const = default;
};

struct GCSystemMessage {
    std::string msg = {};
    bool operator==(const GCSystemMessage&) const = default;
};

struct GCSystemWaitTime {
    uint16_t waittime = 0;
    bool operator==(const GCSystemWaitTime&) const = default;
};

/// What every spawn starts with. `prefab` is the resource path of the object's template.
struct GCNetworkSpawn {
    SpawnProto private_protocol = {};
    std::string prefab = {};
    uint8_t nid = 0;
    bool operator==(const GCNetworkSpawn&) const = default;
};

struct GCGameManagerSpawn : GCNetworkSpawn {
    int16_t waitTime = 0;
    int16_t gameTime = 0;
    std::string battle_id = {};
    BitGame gBit = {};
    bool operator==(const GCGameManagerSpawn&) const = default;
};

/// A spawn platform.
struct GCSpawnBaseSpawn : GCNetworkSpawn {
    int32_t location = 0;
    float rotation = 0;
    TypeTeam team = {};
    uint8_t playerAmount = 0;
    bool operator==(const GCSpawnBaseSpawn&) const = default;
};

/// A base, wall, gate or tower.
struct GCInteractableSpawn : GCNetworkSpawn {
    BitInteractable bit = {};
    float health = 0;
    int32_t location = 0;
    float rotation = 0;
    TypeTeam team = {};
    bool operator==(const GCInteractableSpawn&) const = default;
};

struct GCPowerUpSpawn : GCNetworkSpawn {
    int32_t location = 0;
    float rotation = 0;
    bool operator==(const GCPowerUpSpawn&) const = default;
};

/// Only the local tank has a `user_id`.
struct GCTankSpawn : GCNetworkSpawn {
    BitInteractable bit = {};
    float health = 0;
    int32_t location = 0;
    float rotation = 0;
    TypeTeam team = {};
    bool isLocal = false;
    std::string user_id = {};
    std::string username = {};
    float speedMultiplier = 0;
    uint32_t skin = 0;
    uint8_t targetNid = 0;
    std::string spawnName = {};
    std::vector<uint8_t> abilitiesTier = {};
    bool operator==(const GCTankSpawn&) const = default;
};

/// The record of any command; empty for those that have none.
using GCData =
    std::variant<std::monostate, GCTankMove, GCTarget, GCEmote, GCPositionSync, GCBaseTargetSet, GCTowerShooting,
                 GCHealthChange, GCTimeSet, GCGameBit, GCBitInteractable, GCTimeScale, GCScoreData,
                 GCPowerupSpawnerState, GCInt, GCSpawnPlayer, GCKeepAlive, GCRPCData, GCSystemMessage, GCSystemWaitTime,
                 GCGameManagerSpawn, GCSpawnBaseSpawn, GCInteractableSpawn, GCPowerUpSpawn, GCTankSpawn>;

}  // namespace hb
