/*
 * Draws laid-out text as textured quads from the shared atlas. One raster size is chosen for the
 * whole layout, and glyph pictures at that size are scaled back to the text's units. The passes
 * run from back to front, shadow, outline and lettering, each over all glyphs, so that no outline
 * covers a neighbouring letter.
 */
#include "platform/ui/text/text_painting.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/paint/atlas.h"

namespace hb {
namespace {

/// Glyphs are rasterised larger than they show, which keeps them crisp between pixels.
constexpr float kOversampling = 1.4f;
constexpr float kSmallestRaster = 8;
constexpr float kLargestRaster = 256;

const Atlas::Entry& GlyphEntry(const PlacedGlyph& glyph, int pixelSize, int outline) {
    const char32_t character = glyph.style.character;
    return Atlas::Shared().Get({glyph.face, {static_cast<int>(character), pixelSize, outline}}, [&] {
        const GlyphBitmap source = glyph.face->Rasterise(character, pixelSize, outline);
        // The clear pixel all round lets the edge fade out.
        Bitmap bitmap(source.width + 2, source.height + 2, {255, 255, 255, 0});
        for (int y = 0; y < source.height; ++y) {
            for (int x = 0; x < source.width; ++x) bitmap.At(x + 1, y + 1).a = source.coverage[y * source.width + x];
        }
        // The offset runs from the pen to the bottom left corner, y up: a top of 14 and a height
        // of 16 give -3, one of it for the clear border.
        return Atlas::Picture{std::move(bitmap), Vec2(source.left - 1, source.top - source.height - 1)};
    });
}

}  // namespace

void PaintText(Painter& painter, const TextLayout& layout, const Area& area, Alignment alignment,
               const TextPaint& paint) {
    const float size = layout.format.size;
    const float raster = std::round(Atlas::RoundUpSize(
        std::clamp(size * painter.PixelsPerUnit() * kOversampling, kSmallestRaster, kLargestRaster)));
    const float unitsPerPixel = size / raster;

    const auto paintPass = [&](int outline, float drop, bool lettering) {
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (glyph.style.character <= U' ') continue;
            Color color = lettering ? glyph.style.color.value_or(paint.color) : paint.outlineColor;
            // Lettering in the label's colour has its alpha already; the rest takes it on here, so
            // that a text fades as a whole.
            if (!lettering || glyph.style.color) color.a *= paint.color.a;
            const Atlas::Entry& entry = GlyphEntry(glyph, static_cast<int>(raster), outline);
            const Vec2 corner =
                layout.LineOrigin(glyph.line, area, alignment) + Vec2(glyph.x, -drop) + entry.offset * unitsPerPixel;
            painter.Quad({corner, corner + entry.size * unitsPerPixel}, entry.region, color);
        }
    };
    // A thin outline keeps at least one pixel: 0.01 em at 32 pixels would round to 0.
    const int outline = paint.outline > 0 ? std::max(1, static_cast<int>(std::lround(paint.outline * raster))) : 0;
    if (paint.shadow > 0) paintPass(outline, paint.shadow * size, false);
    if (outline > 0) paintPass(outline, 0, false);
    paintPass(0, 0, true);
}

}  // namespace hb
