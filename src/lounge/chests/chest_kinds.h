#pragma once

#include <cstdint>
#include <string>

namespace hb {

/// The name of a chest's `type`: "Bronze" for 1 up to "Zentanium" for 64, "Original" for any other value.
std::string ChestName(uint8_t type);

/// The picture of a chest kind, under "Textures/Shop/".
inline std::string ChestPicture(uint8_t type) { return "Textures/Shop/" + ChestName(type); }

}  // namespace hb
