/*
 * Converts between hex text and float channels by way of one integer that holds all the digits.
 */
#include "platform/math/color.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/math/math.h"

namespace hb {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    std::uint32_t digits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), digits, 16);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;

    // Multiplying by 0x11 doubles a digit: "F80" gives FF, 88 and 00. Index 0 is the last digit.
    const auto nibble = [digits](int index) { return static_cast<int>(digits >> (4 * index) & 0xF) * 0x11; };
    const auto byte = [digits](int index) { return static_cast<int>(digits >> (8 * index) & 0xFF); };
    // The length picks the form, so leading zeros count.
    switch (text.size()) {
        case 3: return FromBytes(nibble(2), nibble(1), nibble(0));
        case 6: return FromBytes(byte(2), byte(1), byte(0));
        case 8: return FromBytes(byte(3), byte(2), byte(1), byte(0));
        default: return std::nullopt;
    }
}

std::string Color::ToHex() const {
    // Clamping first keeps each channel to two digits: 1.5 gives FF, 0.5 gives 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace hb
