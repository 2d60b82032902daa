#pragma once

#include <string>
#include <string_view>

namespace hb {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes the character at `offset` and moves past it. A malformed byte gives the replacement character.
char32_t NextCharacter(std::string_view text, std::size_t& offset);
void AppendCharacter(std::string& text, char32_t character);

std::size_t CharacterCount(std::string_view text);
/// The first `count` characters, never cutting one in half.
std::string_view FirstCharacters(std::string_view text, std::size_t count);
/// 7-bit text, with one '?' for each character that has no place in it.
std::string ToAscii(std::string_view text);

}  // namespace hb
