/*
 * Turns text into styled characters in one pass from left to right. At each '<' it tries to read a
 * tag, which changes the open styles and yields no character; what is no known tag is decoded as
 * it stands. Each character takes the innermost open colour and is bold while some bold tag is
 * open.
 */
#include "platform/ui/text/markup.h"

#include "platform/io/records.h"
#include "platform/scene/theme.h"
#include "platform/text/utf8.h"

namespace hb {
namespace {

constexpr std::string_view kColorTag = "color=";
// Counts the closing bracket, so a tag has at most 31 bytes between its brackets; a longer one
// stays text.
constexpr std::size_t kLongestTag = 32;

/// Named colours come from the theme, which picks shades that read well on its panels.
std::optional<Color> ReadColor(std::string_view name) {
    if (name.starts_with('#')) return Color::FromHex(name);
    const Json* named = Theme::Find("markup");
    const Json* color = named ? named->FindIgnoreCase(name) : nullptr;
    return color ? std::optional(ReadStrict<Color>(*color)) : std::nullopt;
}

struct OpenTags {
    int bold = 0;
    std::vector<Color> colors;

    /// False when the text between the brackets is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            ++bold;
        } else if (tag == "/b") {
            // A stray closing tag must not make the count negative, or the next opening one would
            // have no effect.
            bold = std::max(0, bold - 1);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (const auto color =
                       tag.starts_with(kColorTag) ? ReadColor(tag.substr(kColorTag.size())) : std::nullopt) {
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

std::vector<StyledCharacter> ReadStyledText(std::string_view text, bool markup) {
    std::vector<StyledCharacter> styled;
    OpenTags open;
    for (std::size_t offset = 0; offset < text.size();) {
        if (markup && text[offset] == '<') {
            const std::string_view ahead = text.substr(offset + 1, kLongestTag);
            const std::size_t length = ahead.find('>');
            if (length != std::string_view::npos && open.Apply(ahead.substr(0, length))) {
                // Skips both brackets too: a bold tag has length 1 and takes 3 bytes.
                offset += length + 2;
                continue;
            }
        }
        const auto color = open.colors.empty() ? std::nullopt : std::optional(open.colors.back());
        styled.push_back({NextCharacter(text, offset), open.bold > 0, color});
    }
    return styled;
}

}  // namespace hb
