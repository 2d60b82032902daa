#pragma once

#include <limits>
#include <span>
#include <vector>

#include "platform/ui/area.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/markup.h"

namespace hb {

/// The room along an axis that has no limit.
inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

struct TextFormat {
    const Font* font = nullptr;
    float size = 0;
    /// From one baseline to the next, in ems.
    float lineHeight = 1.2f;
    /// Added between letters, in ems.
    float tracking = 0;
    bool wrap = true;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    StyledCharacter style;
    FontFace* face = nullptr;
    int line = 0;
    /// From the start of its line.
    float x = 0;
    float advance = 0;
};

/// Text broken into lines. Unless it is truncated there is one glyph for each character, line breaks included.
struct TextLayout {
    TextFormat format;
    std::vector<PlacedGlyph> glyphs;
    /// Without trailing spaces. There is always one line.
    std::vector<float> lineWidths;
    /// Some word was wider than a whole line.
    bool splitsWord = false;
    bool truncated = false;

    Vec2 Size() const;
    /// Where a line's baseline starts when the text is aligned in `area`.
    Vec2 LineOrigin(int line, const Area& area, Alignment alignment) const;
};

/// Breaks lines at line feeds and, when the format wraps, at spaces so that they fit `width`.
TextLayout LayOutText(std::span<const StyledCharacter> text, const TextFormat& format, float width);

/// Like `LayOutText`, but shrinks as far as `minSize` to fit `room`, and ends what still does not fit with an ellipsis.
TextLayout FitText(std::span<const StyledCharacter> text, TextFormat format, Vec2 room, float minSize);

}  // namespace hb
