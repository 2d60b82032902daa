#pragma once

namespace hb {

/// The "/score" reply of a battle of six, with the player's own row, a level-up's worth of XP and a chest, and a row
/// with the widest numbers a battle brings.
inline constexpr const char* kStagedBattleScore = R"({"stats": [
  {"me": false, "tank_id": 1, "skin": 8192, "username": "Bot Onyx", "team": 2, "deaths": 3, "takedowns": 5, "damage": 18450, "healing": 0, "xp": 240, "gold": 0, "gems": 0, "energy": 0, "loot": 0, "bit": 0},
  {"me": true, "tank_id": 2, "skin": 16384, "username": "Pilot 1", "team": 1, "deaths": 1, "takedowns": 7, "damage": 23120, "healing": 3400, "xp": 660, "gold": 180, "gems": 3, "energy": 12, "loot": 16, "bit": 0},
  {"me": false, "tank_id": 3, "skin": 24576, "username": "Bot Dash", "team": 1, "deaths": 14, "takedowns": 12, "damage": 90500, "healing": 12900, "xp": 1180, "gold": 0, "gems": 0, "energy": 0, "loot": 0, "bit": 0},
  {"me": false, "tank_id": 4, "skin": 32768, "username": "Bot Echo", "team": 2, "deaths": 6, "takedowns": 1, "damage": 7770, "healing": 0, "xp": 120, "gold": 0, "gems": 0, "energy": 0, "loot": 0, "bit": 0},
  {"me": false, "tank_id": 5, "skin": 40960, "username": "Bot Flint", "team": 1, "deaths": 2, "takedowns": 3, "damage": 12000, "healing": 800, "xp": 200, "gold": 0, "gems": 0, "energy": 0, "loot": 0, "bit": 0},
  {"me": false, "tank_id": 6, "skin": 49152, "username": "Bot Gale", "team": 2, "deaths": 5, "takedowns": 0, "damage": 4300, "healing": 0, "xp": 90, "gold": 0, "gems": 0, "energy": 0, "loot": 0, "bit": 0}]})";

}  // namespace hb
