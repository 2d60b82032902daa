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

/// One player's result in a battle.
struct DataScoreStats {
    bool me = false;
    uint8_t tank_id = 0;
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
    /// The kind of chest earned; 0 for none.
    uint8_t loot = 0;
    /// The account's flags after the battle.
    BitAccount bit = {};
};
HB_RECORD(DataScoreStats, me, tank_id, skin, username, team, deaths, takedowns, damage, healing, xp, gold, gems, energy,
          loot, bit)

/// The reply of "/score": every player's result, in the order shown, and the player's chest row after the battle.
struct DataScore {
    std::vector<DataScoreStats> stats = {};
    std::optional<std::vector<DataMyLoot>> myLoots = {};
    std::string msg = {};
};
HB_RECORD(DataScore, stats, myLoots, msg)

}  // namespace hb
