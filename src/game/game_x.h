#pragma once

#include <string_view>

#include "core/data/data_catalogue.h"
#include "core/data/match_flags.h"
#include "platform/math/color.h"
#include "platform/math/math.h"

namespace hb {

/// Settings and lookups that the whole game shares.
class GameX {
public:
    /// The client's build number, which the servers check.
    static constexpr int32_t build = 31786;
    /// A turret picks a target within its range times the first, and keeps it up to its range times the second.
    static constexpr float autoTargetRangeMultiplier = 1.1F;
    static constexpr float stickySelectionRangeMultiplier = 1.42F;

    /// The local player may steer and cast.
    static inline bool localPlayerHasControl = false;
    /// Added to the world point of a tap, to make up for the camera's slant.
    static inline Vec3 hitOffset;
    /// Quality levels of the tanks' looks, set by the graphics setting.
    static inline uint8_t materialLevelLounge = 1;
    static inline uint8_t meshLevelLounge = 1;
    static inline uint8_t materialLevel = 1;
    static inline uint8_t meshLevel = 1;

    static Color GetTeamColor(TypeTeam team, float alpha = 1);
    /// Reads "RRGGBB", and an alpha byte from a text of exactly eight digits. Throws `std::invalid_argument`.
    static Color HexToColor(std::string_view hex);
    /// "RRGGBB", each channel rounded down.
    static std::string ColorToHex(Color color);
    static constexpr float ArmorDeduction(float armor) { return 1 - 0.001F * armor; }
    /// The fixed abilities of the eight standard tanks; any other tank has those of its record.
    static std::vector<uint8_t> AbilityHackForTankId(const DataTank& dataTank);
};

}  // namespace hb
