/*
 * Lays out a label on demand and keeps the results until something they depend on changes. The
 * public fields can be set at any time, so the methods that use the parsed characters first go
 * through Refresh, which compares the fields with the `source` snapshot and drops the caches on a
 * difference. Measuring for layouts and fitting to the rectangle have separate caches, so neither
 * pushes the other out.
 */
#include "platform/ui/text.h"

#include "platform/scene/bindings.h"
#include "platform/text/utf8.h"
#include "platform/ui/text/text_painting.h"

namespace hb {

void Text::Describe(Bindings& bind) {
    Graphic::Describe(bind);
    HB_FIELDS(bind, markup, size, shrink, overflow, wrap, align, lineHeight, tracking, outline, shadow, outlineColor);
    // A number is accepted and shown as it is written in JSON.
    if (const Json* value = bind.Take("text")) text = value->IsNumber() ? value->Dump() : value->AsString();
    if (const Json* name = bind.Take("font")) {
        font = Font::Named(name->AsString());
        if (!font) throw JsonError("the theme has no font \"" + name->AsString() + "\"", "font");
    }
}

void Text::Refresh() {
    const TextFormat format{font ? font : &Font::Body(), std::max(1.0f, size), lineHeight, tracking, wrap};
    // A new field that affects the line layout must join this comparison, or stale lines would
    // stay. Alignment, colours, outline and shadow are absent because they are read afresh when
    // painting or measuring ink.
    if (source && source->text == text && source->markup == markup && source->format == format &&
        source->shrink == shrink && source->overflow == overflow) {
        return;
    }
    source = {text, markup, format, shrink, overflow};
    characters = ReadStyledText(text, markup);
    // A text that ends its last line with a break has no line after it, so it neither grows nor shrinks for one.
    while (!characters.empty() && characters.back().character == '\n') characters.pop_back();
    naturalWidth.reset();
    measured.reset();
    fittedRoom.reset();
}

std::string Text::PlainText() {
    Refresh();
    std::string plain;
    for (const StyledCharacter& styled : characters) AppendCharacter(plain, styled.character);
    return plain;
}

float Text::ContentWidth() {
    Refresh();
    // Laid out without a limit, this is the width at which no line has to wrap.
    if (!naturalWidth) naturalWidth = LayOutText(characters, source->format, kUnbounded).Size().x;
    return *naturalWidth;
}

float Text::ContentHeight(float width) {
    Refresh();
    // Only the last width is remembered, so asking for two widths in turn lays the text out each
    // time.
    if (!measured || measured->width != width)
        measured = {width, LayOutText(characters, source->format, width).Size().y};
    return measured->height;
}

const TextLayout& Text::Lines() { return LinesIn(Rect::Of(object)->LocalArea().Size()); }

Area Text::InkArea() { return InkAreaIn(Rect::Of(object)->LocalArea()); }

Area Text::PaintedArea(const Area& area) {
    if (!overflow || text.empty()) return area;
    const Area ink = InkAreaIn(area);
    // The union with `area`, so the result does not shrink when the letters fill only part of it.
    return {glm::min(area.min, ink.min), glm::max(area.max, ink.max)};
}

Area Text::InkAreaIn(const Area& room) {
    const TextLayout& lines = LinesIn(room.Size());
    // Each line's capitals are centred in it; descenders reach about a fifth of an em below them.
    constexpr float kAbove = 0.05f, kBelow = 0.21f;
    // The size after fitting, which may be smaller than the member of the same name. At size 20,
    // line height 1.2 and capitals of 0.7, a step is 24 and a capital 14, so the ink starts 4
    // below the block's top and ends 0.8 above its bottom.
    const float size = lines.format.size;
    const float step = size * lines.format.lineHeight;
    const float cap = lines.format.font ? lines.format.font->CapHeight() * size : 0.7f * size;
    const Vec2 block = lines.Size();
    const Vec2 corner = room.min + (room.Size() - block) * align.fraction;
    const float top = corner.y + block.y - step / 2 + cap / 2 + kAbove * size;
    const float bottom = corner.y + step / 2 - cap / 2 - kBelow * size;
    const float rim = outline * size;
    return {{corner.x - rim, bottom - rim}, {corner.x + block.x + rim, top + rim}};
}

const TextLayout& Text::LinesIn(Vec2 room) {
    Refresh();
    // An empty `fittedRoom` differs from every room, so a reset forces a new layout. The returned
    // reference shows other lines once a different room is asked for.
    if (fittedRoom != room) {
        const TextFormat& format = source->format;
        // An overflowing text takes only the width, for wrapping. Otherwise the least size is a
        // share of the full one, 28 * 0.55 = 15.4 by default, and not below 1.
        fitted = overflow ? LayOutText(characters, format, room.x)
                          : FitText(characters, format, room, std::max(1.0f, format.size * shrink));
        fittedRoom = room;
    }
    return fitted;
}

void Text::Paint(Painter& painter, const Area& area) {
    if (!text.empty()) PaintText(painter, LinesIn(area.Size()), area, align, {color, outlineColor, outline, shadow});
}

}  // namespace hb
