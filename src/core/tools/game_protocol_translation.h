#pragma once

#include <cstdint>

#include "platform/text/enums.h"

namespace hb::GameProtocolTranslation {

/// The tank ids of the game data, under the names that analytics events carry.
enum class TankName : std::uint8_t {
    GATEWAY = 1,
    JAVALIN,
    BUBBLE_GUNN,
    SPACE_COWBOY,
    BRIMTOK,
    DERANGER,
    MOSS_TURBINE,
    SAVIOR
};
HB_ENUM(TankName, GATEWAY, JAVALIN, BUBBLE_GUNN, SPACE_COWBOY, BRIMTOK, DERANGER, MOSS_TURBINE, SAVIOR)

}  // namespace hb::GameProtocolTranslation
