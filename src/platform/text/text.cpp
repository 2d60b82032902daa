/*
 * Formats numbers, and splits, folds, replaces and Base64-codes strings, without consulting the
 * locale. Both `ToFixed` overloads share one template that rounds the decimal digits as text, and
 * `ToTrimmed` shortens its result. `Trim` and `Split` return views into the caller's text, so that
 * text must outlive them; the other string functions return their own copies.
 */
#include "platform/text/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace hb {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bytes outside the ASCII letters pass unchanged, so UTF-8 sequences survive `ToLower` and
// `ToUpper`.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class Float>
std::string Shortest(Float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 as well, so it is written without a sign.
    return value == 0 ? "0" : fmt::format("{}", value);
}

// Rounds the written digits, not the binary value, so that a written half always counts as a half.
template <class Float>
std::string Fixed(Float value, int decimals, int wholeDigits) {
    if (!std::isfinite(value)) return Shortest(value);
    // Large enough for any finite double in fixed notation: the largest has 309 whole digits, and
    // the smallest need a little over 320 places.
    std::array<char, 400> buffer{};
    char* end = std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::fixed).ptr;
    const std::vector<std::string_view> halves = Split(std::string_view(buffer.data(), end), '.');
    std::string fraction(halves.size() > 1 ? halves[1] : "");
    // One digit more than asked for is kept, to decide the rounding. For 0.285F at two decimals
    // the digits are "0285"; the final 5 sets the carry, "028" becomes "029", and the point goes
    // back in for "0.29".
    fraction.resize(decimals + 1, '0');

    std::string digits = std::string(halves[0]) + fraction;
    bool carry = digits.back() >= '5';
    digits.pop_back();
    for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    // A carry that runs through every digit needs a new leading one: 9.99 at one decimal goes from
    // "99" to "00" and then to "100", written "10.0".
    if (carry) digits.insert(0, 1, '1');

    // The sign is decided after rounding, so -0.04 at one decimal gives "0.0" and not "-0.0".
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    digits.insert(0, std::max(0, wholeDigits + decimals - static_cast<int>(digits.size())), '0');
    if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
    return negative ? "-" + digits : digits;
}

}  // namespace

std::string ToText(float value) { return Shortest(value); }
std::string ToText(double value) { return Shortest(value); }

std::string ToFixed(double value, int decimals, int wholeDigits) { return Fixed(value, decimals, wholeDigits); }
std::string ToFixed(float value, int decimals, int wholeDigits) { return Fixed(value, decimals, wholeDigits); }

std::string ToTrimmed(float value, int maxDecimals) {
    std::string text = ToFixed(value, maxDecimals);
    // Without a point the zeros at the end belong to the whole number; stripping them would turn
    // 100 into 1.
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string ToPadded(std::int64_t value, int digits) {
    // The format's width includes the minus sign, so a negative number gets one more column: -5
    // with three digits gives "-005".
    return fmt::format("{:0{}}", value, value < 0 ? digits + 1 : digits);
}

std::string ToGrouped(std::int64_t value) {
    std::string text = ToText(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Working from the right keeps the remaining positions valid after each insertion: 1234567
    // becomes "1234,567", then "1,234,567". Stopping at the first digit prevents "-,123".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerAscii);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperAscii);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest after the last separator is a piece even when empty, so "a," gives two pieces and
    // an empty text gives one.
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search resumes behind each match, so a `to` that contains `from` is not replaced again.
    // An empty `from` would match everywhere without advancing; it leaves the text as it is.
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<std::uint8_t>(byte);
        // Only the lowest `bitCount` bits are still waiting to be written; the mask with 63 drops
        // older ones above them.
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kBase64Digits[bits >> (bitCount - 6) & 63];
    }
    // Leftover bits are filled with zeros on the right: the single byte "M" (77) gives "T", leaves
    // the bits 01, which become 16 or "Q", and is padded to "TQ==".
    if (bitCount > 0) text += kBase64Digits[bits << (6 - bitCount) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two padding signs are removed; a third one stays and fails the digit lookup below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    std::vector<std::uint8_t> bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char c : text) {
        const std::size_t digit = kBase64Digits.find(c);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

}  // namespace hb
