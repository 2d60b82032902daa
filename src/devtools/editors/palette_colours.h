#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace hb::palette_colours {

/// Six hexadecimal digits, or eight with alpha. A missing or unreadable colour is black, and is logged with `what`.
Color ToColor(std::string_view hex, std::string_view what);
/// The colour at `index` of a list from the server; black, and logged, when the list is too short.
Color At(const std::vector<std::string>& colours, size_t index, std::string_view what);
/// Rounds to a whole number with at least two digits, as the palette form sends its surface values.
std::string TwoDigits(float value);

}  // namespace hb::palette_colours
