#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/data/account_flags.h"
#include "platform/io/records.h"

namespace hb {

/// A row of "levelPlayers". The rank begins above `xp` and spans `xps`.
struct DataLevelPlayer {
    uint8_t rank = 0;
    std::string title = {};
    uint32_t xp = 0;
    uint32_t xps = 0;
    int32_t gold = 0;
    BitAccount bitAccount = {};
    std::string msg = {};
};
HB_RECORD(DataLevelPlayer, rank, title, xp, xps, gold, bitAccount, msg)

/// A row of "levelTanks". The level begins above `xp` and spans `xps`.
struct DataLevelTank {
    uint8_t level = 0;
    /// Absent: the title of the row below carries on.
    std::optional<std::string> title = {};
    uint32_t xp = 0;
    uint32_t xps = 0;
    uint16_t card = 0;
    std::string msg = {};
};
HB_RECORD(DataLevelTank, level, title, xp, xps, card, msg)

/// A row of "levelCards".
struct DataLevelCard {
    uint8_t tier = 0;
    /// The copies that an upgrade needs at this tier.
    uint16_t count = 0;
    /// The tier applies while fewer copies than this have been spent.
    uint16_t used = 0;
    uint16_t gold = 0;
    std::string msg = {};
};
HB_RECORD(DataLevelCard, tier, count, used, gold, msg)

}  // namespace hb
