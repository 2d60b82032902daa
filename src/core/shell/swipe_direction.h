#pragma once

#include <cstdint>

#include "platform/text/enums.h"

namespace hb {

/// What the lounge's swiper is doing. `Left` and `Right` name the way the finger moves.
enum class SwipeDirection : std::uint8_t {
    Idle = 0,
    Active = 1,
    Left = 2,
    Right = 4,
    Up = 8,
    Down = 16,
    Sideway = Left | Right,
    Vertical = Up | Down,
    /// A modal page, a sub-page, a zoom or the request for a match holds the lounge.
    Locked = 32,
};
HB_FLAGS(SwipeDirection, Idle, Active, Left, Right, Up, Down, Sideway, Vertical, Locked)

}  // namespace hb
