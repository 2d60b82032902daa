#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hb {

/// Red, green, blue and straight alpha, nominally 0..1. Content writes one as "#rrggbb", "#rrggbbaa" or a number list.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0F, green / 255.0F, blue / 255.0F, alpha / 255.0F};
    }
    /// Reads "rgb", "rrggbb" or "rrggbbaa", with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);
    /// "RRGGBB", without alpha.
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace hb
