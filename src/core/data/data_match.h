#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/account_flags.h"
#include "core/data/data_player.h"
#include "core/data/match_flags.h"
#include "platform/io/records.h"

namespace hb {

/// One player of a match, as the coordinator announces it.
struct DataPlayer {
    bool ai = false;
    uint8_t teamID = 0;
    std::string userID = {};
    std::string userName = {};
    uint8_t tankID = 0;
    /// A packed skin.
    uint32_t skinID = 0;
    int32_t gcInstanceID = 0;
    TypeTeam team = {};
    bool joined = false;
    std::string msg = {};
};
HB_RECORD(DataPlayer, ai, teamID, userID, userName, tankID, skinID, gcInstanceID, team, joined, msg)

/// One player's result.
struct DataScoreStats {
    bool me = false;
    uint8_t tank_id = 0;
    /// A packed skin.
    uint32_t skin = 0;
    std::string username = {};
    TypeTeam team = {};
    uint16_t deaths = 0;
    uint16_t takedowns = 0;
    uint32_t damage = 0;
    uint32_t healing = 0;
    uint32_t xp = 0;
    uint32_t gold = 0;
    uint32_t gems = 0;
    uint32_t energy = 0;
    uint8_t loot = 0;
    BitAccount bit = {};
};
HB_RECORD(DataScoreStats, me, tank_id, skin, username, team, deaths, takedowns, damage, healing, xp, gold, gems, energy,
          loot, bit)

/// The reply of "/score".
struct DataScore {
    std::vector<DataScoreStats> stats = {};
    /// Absent: the player's chests have not changed.
    std::optional<std::vector<DataMyLoot>> myLoots = {};
    std::string msg = {};
};
HB_RECORD(DataScore, stats, myLoots, msg)

/// A game server.
struct DataServer {
    std::string _id = {};
    std::string ip = {};
    int32_t port = 0;
    std::string err = {};
    std::string path = {};
    std::string msg = {};
};
HB_RECORD(DataServer, _id, ip, port, err, path, msg)

}  // namespace hb
