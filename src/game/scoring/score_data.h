/*
 * Holds one player's running totals, which ScoreManager shares between its table and the player's
 * tank.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hb {

/// One player's score in a match.
struct ScoreData {
    int32_t Kills = 0;
    int32_t Deaths = 0;
    int32_t Assists = 0;
    // Set back to 0 by a death.
    int32_t KillsInArow = 0;
    // Set back to 0 when the player is rewarded for a kill or assist.
    int32_t DeathsInArow = 0;
    float Damage = 0;
    float Healing = 0;
    uint32_t XP = 0;
    int32_t Points = 0;
    /// User ids.
    std::vector<std::string> KillsList;
    std::vector<std::string> DeathsByList;
    std::vector<std::string> AssistsList;

    void AddHealing(float amount) { Healing += amount; }
    void AddDamage(float amount) { Damage += amount; }
};

}  // namespace hb
