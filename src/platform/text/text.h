#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The one place that turns values into text and back. Nothing here depends on the locale.
namespace hb {

inline std::string ToText(std::string_view text) { return std::string(text); }
/// "True" or "False".
template <std::same_as<bool> T>
std::string ToText(T value) {
    return value ? "True" : "False";
}
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string ToText(T value) {
    return std::to_string(value);
}
/// The shortest text that reads back as the same number.
std::string ToText(float value);
std::string ToText(double value);

/// Exactly `decimals` places, halves away from zero, with at least `wholeDigits` digits before the point.
std::string ToFixed(double value, int decimals, int wholeDigits = 1);
/// As above, rounding the number as it would be written: 0.285F gives "0.29" although it is stored a little lower.
std::string ToFixed(float value, int decimals, int wholeDigits = 1);
/// Like `ToFixed`, without trailing zeros after the point.
std::string ToTrimmed(float value, int maxDecimals);
/// A whole number with leading zeros up to `digits`.
std::string ToPadded(std::int64_t value, int digits);
/// A whole number with commas between its thousands.
std::string ToGrouped(std::int64_t value);

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Compares with ASCII letters folded.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Reads a text that is one decimal number and nothing else but blanks around it. Overflow gives nothing.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ToBase64(std::string_view bytes);
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);

}  // namespace hb
