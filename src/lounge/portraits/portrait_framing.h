#pragma once

#include <cstdint>

namespace hb {

// Each tank's model stands differently in its portrait, so a frame lifts or lowers the picture to stand every tank on
// the same line. The administrator's editors show the same frames, and so use the same heights.

/// The portrait's height in an entry of the own-tank menu.
float TankMenuPortraitY(uint8_t tankId);
/// The portrait's height on a skin card.
float CardPortraitY(uint8_t tankId);
/// The height of the card portrait that those heights are measured for; a smaller or larger one scales them.
constexpr float kCardPortraitFramedFor = 206;

}  // namespace hb
