/*
 * Converts between the server's colour and number texts and the values the palette editors use,
 * replacing bad colours instead of failing.
 */
#include "devtools/editors/palette_colours.h"

#include <cmath>

#include "platform/io/log.h"

namespace hb::palette_colours {

Color ToColor(std::string_view hex, std::string_view what) {
    // The length is checked first, so other lengths never reach FromHex.
    if (hex.size() == 6 || hex.size() == 8) {
        if (const std::optional<Color> color = Color::FromHex(hex)) return *color;
    }
    Log::Warning("{}: \"{}\" is not a colour", what, hex);
    return Color{0, 0, 0, 1};
}

Color At(const std::vector<std::string>& colours, size_t index, std::string_view what) {
    if (index < colours.size()) return ToColor(colours[index], what);
    Log::Warning("{}: colour {} is missing", what, index);
    return Color{0, 0, 0, 1};
}

std::string TwoDigits(float value) {
    const long whole = std::lround(value);
    // The sign would count towards the width, so it is written apart: -3 gives "-03", 7.4 gives
    // "07".
    return whole < 0 ? fmt::format("-{:02}", -whole) : fmt::format("{:02}", whole);
}

}  // namespace hb::palette_colours
