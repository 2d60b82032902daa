#pragma once

#include <cstdint>

namespace hb {

/// One team's score in a match. The game server sends the first seven fields.
struct TeamScoreData {
    int32_t Points = 0;
    int32_t TankKills = 0;
    int32_t TowerKills = 0;
    int32_t BaseKills = 0;
    int32_t WallKills = 0;
    int32_t GateKills = 0;
    float DamageDone = 0;
    int32_t TankDeaths = 0;
    int32_t TowersLost = 0;
    int32_t WallsLost = 0;
    bool GateDestroyed = false;
    bool BaseDefeated = false;
    int32_t PowerUpsPicked = 0;

    bool operator==(const TeamScoreData&) const = default;
};

}  // namespace hb
