#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/match_flags.h"
#include "platform/io/records.h"

namespace hb {

/// One placed object of an arena.
struct DataArenaPrefab {
    /// The id of a DataPrefab.
    uint16_t id = 0;
    TypeTeam team = {};
    std::vector<float> point = {};
};
HB_RECORD(DataArenaPrefab, id, team, point)

/// A row of "arenas", and the description of the match to load.
struct DataArena {
    uint16_t id = 0;
    TypeArena type = {};
    std::string name = {};
    std::string scene = {};
    std::string desc = {};
    bool ai = false;
    /// The game server's address.
    std::string ip = {};
    uint16_t port = 0;
    uint8_t teams = 0;
    /// Per team.
    uint8_t players = 0;
    uint8_t totalPlayers = 0;
    /// Seconds.
    int16_t gametime = 0;
    std::vector<DataArenaPrefab> prefabs = {};
    std::string msg = {};
};
HB_RECORD(DataArena, id, type, name, scene, desc, ai, ip, port, teams, players, totalPlayers, gametime, prefabs, msg)

/// A row of "prefabs": one kind of arena object.
struct DataPrefab {
    uint16_t id = 0;
    std::string name = {};
    TypeInteractable type = {};
    /// The resource path of its template.
    std::string prefab = {};
    std::string msg = {};
};
HB_RECORD(DataPrefab, id, name, type, prefab, msg)

}  // namespace hb
