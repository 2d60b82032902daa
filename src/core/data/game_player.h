#pragma once

#include <cstdint>
#include <string>

namespace hb {

/// One player of a match that the coordinator has prepared.
struct GamePlayer {
    std::string userName;
    uint8_t tankId = 0;
    /// A packed skin.
    uint32_t skinId = 0;
    uint8_t teamId = 0;
};

}  // namespace hb
