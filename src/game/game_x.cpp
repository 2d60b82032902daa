/*
 * Holds the game's team colours, the conversion between colours and hex text, and the fixed
 * loadouts of the standard tanks.
 */
#include "game/game_x.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

namespace hb {
namespace {

// Row n belongs to tank id n + 1, so the order of the rows matters.
constexpr std::array<std::array<uint8_t, 7>, 8> kLoadouts{{
    {60, 47, 50, 49, 42, 46, 1},
    {52, 43, 50, 54, 53, 46, 2},
    {59, 58, 50, 57, 56, 46, 3},
    {37, 38, 50, 51, 40, 46, 4},
    {44, 36, 50, 39, 45, 46, 5},
    {93, 32, 55, 98, 34, 46, 6},
    {31, 30, 50, 94, 97, 46, 7},
    {91, 90, 55, 89, 48, 46, 8},
}};

}  // namespace

Color GameX::GetTeamColor(TypeTeam team, float alpha) {
    switch (team) {
        case TypeTeam::A: return {1, 0.7F, 0, alpha};
        case TypeTeam::B: return {0, 0.7F, 1, alpha};
        case TypeTeam::C: return {0.5F, 0, 1, alpha};
        case TypeTeam::D: return {1, 0.5F, 1, alpha};
        default: return {0.7F, 1, 0.05F, alpha};
    }
}

Color GameX::HexToColor(std::string_view hex) {
    // Only a text of exactly eight digits keeps its alpha; any other length is cut to its first
    // six characters, and fewer than six throw.
    const std::string_view digits = hex.size() == 8 ? hex : hex.substr(0, 6);
    const std::optional<Color> color = digits.size() >= 6 ? Color::FromHex(digits) : std::nullopt;
    if (!color) throw std::invalid_argument(fmt::format("\"{}\" is not a colour", hex));
    return *color;
}

std::string GameX::ColorToHex(Color color) {
    // Clamped first, so that each channel fits two digits: 0.7 gives 178, written "B2". Alpha is
    // dropped.
    const auto byte = [](float channel) { return TruncateToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::vector<uint8_t> GameX::AbilityHackForTankId(const DataTank& dataTank) {
    // Id 0 must be caught here, as it would index before the first row.
    if (dataTank.id == 0 || dataTank.id > kLoadouts.size()) return dataTank.abilities;
    const auto& loadout = kLoadouts[dataTank.id - 1];
    return {loadout.begin(), loadout.end()};
}

}  // namespace hb
