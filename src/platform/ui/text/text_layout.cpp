/*
 * Breaks styled characters into lines of placed glyphs, then shrinks or cuts the text until it
 * suits its room. LayOutText places glyphs in one pass, moving a word to the next line when it
 * overflows. FitText repeats that at smaller sizes and, at the smallest, cuts what is left over.
 * Glyphs stay in reading order, line after line, which the measuring and cutting here rely on.
 */
#include "platform/ui/text/text_layout.h"

#include <algorithm>

namespace hb {
namespace {

constexpr float kShrinkStep = 0.95f;
/// Forgives rounding, so that a text fits the very size it asked for.
constexpr float kSlack = 0.05f;
constexpr char32_t kEllipsis = U'…';

bool IsBlank(const PlacedGlyph& glyph) { return glyph.style.character <= U' '; }

bool IsDash(char32_t character) { return character == U'-' || character == U'–' || character == U'—'; }

/// A dash between spaces parts the items of a list, like "Armor: 60 - Health: 130". Where a line wraps beside one,
/// it is dropped with the spaces around it, so that no line ends or begins with a dash.
void DropSeparatorsAtBreaks(std::vector<PlacedGlyph>& glyphs) {
    const auto blank = [&](std::size_t index) { return index < glyphs.size() && IsBlank(glyphs[index]); };
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        PlacedGlyph& dash = glyphs[index];
        if (!IsDash(dash.style.character) || index == 0 || !blank(index - 1) || !blank(index + 1)) continue;
        // A line feed is no wrap: only a change of line between the spaces counts.
        std::size_t after = index + 1;
        while (blank(after) && glyphs[after].style.character != U'\n') ++after;
        const bool endsLine = after < glyphs.size() && glyphs[after].line != dash.line;
        const bool beginsLine = glyphs[index - 1].line != dash.line && glyphs[index - 1].style.character != U'\n';
        if (!endsLine && !beginsLine) continue;
        // Blanked and not erased, so that glyphs still match characters by index.
        dash.style.character = U' ';
        if (!beginsLine || after >= glyphs.size() || glyphs[after].line != dash.line) continue;
        // The items after it move back to where the line begins.
        const float shift = glyphs[after].x;
        // With the dash at x 0 and the next item at 30, the item moves to 0; the blanks before it
        // go to negative places, where they show nothing.
        for (std::size_t moved = index; moved < glyphs.size() && glyphs[moved].line == dash.line; ++moved) {
            glyphs[moved].x -= shift;
        }
    }
}

PlacedGlyph Measure(const StyledCharacter& style, const TextFormat& format) {
    FontFace& face = format.font->FaceFor(style.character, style.bold);
    const bool control = style.character < U' ';
    // Control characters such as line feeds keep a glyph but take no room.
    return {style, &face, 0, 0, control ? 0 : (face.Advance(style.character) + format.tracking) * format.size};
}

void MeasureLines(TextLayout& layout, int lineCount) {
    layout.lineWidths.assign(lineCount, 0);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // The last glyph that is not blank sets the width; a line of blanks keeps 0.
        if (!IsBlank(glyph)) layout.lineWidths[glyph.line] = glyph.x + glyph.advance;
    }
}

/// The gap above the first line and below the last may stick out.
int LinesThatFit(const TextFormat& format, float height, int wanted) {
    // The first line needs only the size, each further one a whole step. With size 20, line height
    // 1.2 and height 70 that is 1 + 50.05 / 24, about 3.09, so 3 lines.
    const float lines = 1 + (height + kSlack - format.size) / (format.size * format.lineHeight);
    return static_cast<int>(std::clamp(lines, 0.0f, static_cast<float>(wanted)));
}

bool Fits(const TextLayout& layout, Vec2 room) {
    const int lines = static_cast<int>(layout.lineWidths.size());
    return layout.Size().x <= room.x + kSlack && LinesThatFit(layout.format, room.y, lines) == lines;
}

void Truncate(TextLayout& layout, Vec2 room) {
    const int lineCount = static_cast<int>(layout.lineWidths.size());
    const int keptLines = std::max(1, LinesThatFit(layout.format, room.y, lineCount));
    PlacedGlyph ellipsis = Measure({kEllipsis, false, {}}, layout.format);
    std::vector<PlacedGlyph> kept;
    auto glyph = layout.glyphs.begin();
    for (int line = 0; line < keptLines; ++line) {
        // A line is cut when it is too wide itself, or when it is the last one kept and others
        // follow.
        const bool cut = layout.lineWidths[line] > room.x + kSlack || (line + 1 == keptLines && keptLines < lineCount);
        ellipsis.line = line;
        ellipsis.x = 0;
        for (; glyph != layout.glyphs.end() && glyph->line == line; ++glyph) {
            if (cut && glyph->x + glyph->advance + ellipsis.advance > room.x) continue;
            kept.push_back(*glyph);
            ellipsis.style.color = glyph->style.color;
            // The ellipsis follows the last visible glyph kept, not the spaces after it.
            if (!IsBlank(*glyph)) ellipsis.x = glyph->x + glyph->advance;
        }
        if (cut) kept.push_back(ellipsis);
        layout.truncated |= cut;
    }
    layout.glyphs = std::move(kept);
    MeasureLines(layout, keptLines);
}

}  // namespace

Vec2 TextLayout::Size() const {
    return {std::ranges::max(lineWidths), static_cast<float>(lineWidths.size()) * format.size * format.lineHeight};
}

Vec2 TextLayout::LineOrigin(int line, const Area& area, Alignment alignment) const {
    const float step = format.size * format.lineHeight;
    // Only this line's width counts across, so each line is aligned on its own, while the height
    // is that of all lines.
    const Vec2 block(lineWidths[line], static_cast<float>(lineWidths.size()) * step);
    const Vec2 corner = area.min + (area.Size() - block) * alignment.fraction;
    // Capitals are centred in their line, which looks right whatever ascent a font declares.
    const float middle = corner.y + block.y - (static_cast<float>(line) + 0.5f) * step;
    return {corner.x, middle - format.font->CapHeight() * format.size / 2};
}

TextLayout LayOutText(std::span<const StyledCharacter> text, const TextFormat& format, float width) {
    TextLayout layout;
    layout.format = format;
    std::vector<PlacedGlyph>& glyphs = layout.glyphs;
    glyphs.reserve(text.size());
    int line = 0;
    float pen = 0;
    std::size_t lineStart = 0, wordStart = 0;
    for (const StyledCharacter& style : text) {
        PlacedGlyph glyph = Measure(style, format);
        const bool startsLine = glyphs.size() == lineStart;
        if (!startsLine && glyphs.back().face == glyph.face) {
            pen += glyph.face->Kerning(glyphs.back().style.character, style.character) * format.size;
        }
        // Blanks do not wrap; they may hang over the edge.
        if (format.wrap && !startsLine && !IsBlank(glyph) && pen + glyph.advance > width + kSlack) {
            // The word already fills the line from its start, so it is split before this glyph.
            if (wordStart == lineStart) {
                wordStart = glyphs.size();
                layout.splitsWord = true;
            }
            // With width 100, a word starting at 70 and the pen at 95, a glyph 10 wide overflows:
            // the word moves to 0 and the pen to 25.
            const float shift = wordStart < glyphs.size() ? glyphs[wordStart].x : pen;
            lineStart = wordStart;
            ++line;
            for (PlacedGlyph& moved : std::span(glyphs).subspan(wordStart)) {
                moved.line = line;
                moved.x -= shift;
            }
            pen -= shift;
        }
        glyph.line = line;
        glyph.x = pen;
        pen += glyph.advance;
        glyphs.push_back(glyph);
        if (IsBlank(glyph)) wordStart = glyphs.size();
        if (style.character == U'\n') {
            lineStart = glyphs.size();
            ++line;
            pen = 0;
        }
    }
    if (format.wrap) DropSeparatorsAtBreaks(glyphs);
    // Lines count from 0, so an empty text has one line and a final line feed adds an empty one.
    MeasureLines(layout, line + 1);
    return layout;
}

TextLayout FitText(std::span<const StyledCharacter> text, TextFormat format, Vec2 room, float minSize) {
    for (;;) {
        TextLayout layout = LayOutText(text, format, room.x);
        const bool fits = Fits(layout, room);
        // A split word also calls for a smaller size, though at the smallest it is accepted.
        if (fits && !layout.splitsWord) return layout;
        if (format.size <= minSize) {
            if (!fits) Truncate(layout, room);
            return layout;
        }
        // Stops exactly at minSize, where the loop ends.
        format.size = std::max(minSize, format.size * kShrinkStep);
    }
}

}  // namespace hb
