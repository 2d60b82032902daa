/*
 * Decodes and encodes UTF-8 one character at a time. Counting, cutting and the ASCII conversion
 * all walk the text through `NextCharacter`, which moves the offset by at least one byte even on
 * malformed input, so their loops end.
 */
#include "platform/text/utf8.h"

#include <bit>
#include <cstdint>

namespace hb {

// The offset must lie inside the text, because the lead byte is read without a check.
char32_t NextCharacter(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<std::uint8_t>(text[offset++]);
    // The leading one bits give the sequence length: 0xC3 has two. None means ASCII, and exactly
    // one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() - offset < static_cast<std::size_t>(length - 1)) {
        return kReplacementCharacter;
    }

    char32_t character = lead & (0xFF >> length);
    for (int i = 0; i < length - 1; ++i) {
        const auto next = static_cast<std::uint8_t>(text[offset + i]);
        // The offset is still just behind the lead byte here, so decoding resumes at the byte that
        // broke the sequence.
        if ((next & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (next & 0x3F);
    }
    // Indexed by length, this rejects overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that
    // two bytes require.
    constexpr char32_t kLowestForLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kLowestForLength[length] || character > 0x10FFFF || surrogate) return kReplacementCharacter;
    offset += length - 1;
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int length = character < 0x800 ? 2 : (character < 0x10000 ? 3 : 4);
    // The shift leaves `length` one bits at the top of the low byte, and the cast drops the rest.
    // U+00E9 becomes 0xC3, then 0xA9.
    text += static_cast<char>(0xFF00 >> length | character >> (6 * (length - 1)));
    for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) NextCharacter(text, offset);
    return count;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count) NextCharacter(text, offset);
    return text.substr(0, offset);
}

std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = NextCharacter(text, offset);
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    }
    return ascii;
}

}  // namespace hb
