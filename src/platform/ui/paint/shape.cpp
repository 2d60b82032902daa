/*
 * Paints rounded, blurred and ringed rectangles from small white corner bitmaps. PaintShape works
 * out a Coat for each layer, which settles its rectangle, radius and colours, and PaintCoat then
 * asks the atlas for a fitting Corner and stretches it as a nine-slice tinted by those colours.
 * Layers below an opaque face are told which area it will hide, so that their middles can be left
 * out.
 */
#include "platform/ui/paint/shape.h"

#include "platform/ui/paint/atlas.h"

namespace hb {

namespace {

/// Ring widths are kept in quarter pixels.
constexpr float kRingSteps = 4;
// In pixels. It limits the density: a radius of 40 with no blur or ring gets at most 380 / 41,
// about 9.3, pixels per unit.
constexpr float kLargestCorner = 380;
/// How far in a rounded corner reaches along the diagonal, as a part of its radius.
constexpr float kCornerDepth = 0.3f;

/// The bottom left corner of a white shape, in pixels. The other corners mirror it and the edges stretch its last
/// row and column.
struct Corner {
    int radius, blur, ringSteps;

    int Margin() const { return blur + 1; }
    // The extra pixel at the end lies past the curve, where it can be stretched. A radius of 10
    // without blur or ring gives 1 + 10 + 1 = 12.
    int Side() const { return Margin() + std::max({radius, blur, static_cast<int>(ringSteps / kRingSteps) + 1}) + 1; }

    Bitmap Rasterise() const {
        // Without blur the edge still fades over one pixel, half on either side, which smooths it.
        const float softness = std::max(0.5f, static_cast<float>(blur));
        const auto coverage = [&](float outside) {
            const float linear = InverseLerp(softness, -softness, outside);
            return blur > 0 ? glm::smoothstep(0.0f, 1.0f, linear) : linear;
        };
        Bitmap bitmap(Side(), Side());
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const Vec2 past = Vec2(static_cast<float>(Margin() + radius)) - (Vec2(x, y) + 0.5f);
                // Signed distance to the rounded edge, negative within the shape. `past` runs from
                // the pixel's centre to the centre of the corner's circle.
                const float outside = Length(glm::max(past, Vec2(0))) + std::min(0.0f, std::max(past.x, past.y)) -
                                      static_cast<float>(radius);
                // The same shape moved inwards by the ring's width is taken away, which leaves the
                // band: 6 steps are 1.5 pixels.
                const float hole = ringSteps > 0 ? coverage(outside + static_cast<float>(ringSteps) / kRingSteps) : 0;
                // `y` counts from the bottom while the bitmap's rows start at the top.
                bitmap.At(x, bitmap.height - 1 - y) = Pixel::From(kWhite.WithAlpha(coverage(outside) - hole));
            }
        }
        return bitmap;
    }
};

/// A layer as it lies in one rectangle.
struct Coat {
    Area area;
    float radius;
    Color top, bottom;

    Coat(const ShapeLayer& layer, const Area& whole, float shapeRadius, const Color& tint) {
        area = whole.Inset(layer.inset);
        // Lifts the bottom edge and leaves the top: half the height of 0 to 40 is 20 to 40.
        area.min.y = area.max.y - area.Size().y * layer.height;
        const float full = std::min({shapeRadius, whole.Size().x / 2, whole.Size().y / 2});
        const float fitting = std::min(area.Size().x, area.Size().y) / 2;
        // Keeps the curves concentric: a radius of 12 becomes 9 with an inset of 3 and 16 with one
        // of -4. The left inset stands for all sides, and a square shape stays square even when a
        // layer reaches outside it.
        radius = full > 0 ? std::max(0.0f, std::min(full - layer.inset.left, fitting)) : 0;
        const Color base = layer.color ? layer.color->WithAlpha(layer.color->a * tint.a) : tint;
        top = Shade(base, layer.shade.x).WithAlpha(base.a * layer.alpha.x);
        bottom = Shade(base, layer.shade.y).WithAlpha(base.a * layer.alpha.y);
    }
};

/// What lies inside `hidden` will be covered, so its pixels can be spared.
void PaintCoat(Painter& painter, const ShapeLayer& layer, const Coat& coat, const Area& hidden) {
    if (coat.area.Empty()) return;
    if (coat.radius <= 0 && layer.blur <= 0 && layer.ring <= 0) {
        const TextureRegion white = Atlas::Shared().White();
        return painter.Quad(coat.area, white.texture, white.uv, coat.bottom, coat.top);
    }
    const float wanted = Atlas::RoundUpSize(painter.PixelsPerUnit());
    const float density = std::min(wanted, kLargestCorner / (std::max(coat.radius, layer.ring) + 2 * layer.blur + 1));
    // Whole pixels let nearby sizes share one atlas entry. The ring is rounded up instead, because
    // 0 steps would rasterise a filled corner.
    const Corner corner{static_cast<int>(coat.radius * density), static_cast<int>(layer.blur * density),
                        static_cast<int>(std::ceil(layer.ring * density * kRingSteps))};
    const Atlas::Entry& entry = Atlas::Shared().Get({nullptr, {corner.radius, corner.blur, corner.ringSteps}},
                                                    [&] { return Atlas::Picture{corner.Rasterise()}; });

    const Area outer = coat.area.Inset(Insets::All(static_cast<float>(-corner.Margin()) / density));
    const float side = static_cast<float>(corner.Side()) / density;
    const Vec2 border = glm::min(Vec2(side), outer.Size() / 2.0f);
    // When two corners do not fit, each shows only its outer part: a side of 12 in a width of 20
    // shows 10 / 12 of the bitmap. The cuts run from 0 to `shown` and back, which mirrors the far
    // corners.
    const Vec2 shown = border / side;
    const bool covered = hidden.Contains(outer.min + border) && hidden.Contains(outer.max - border);
    painter.NineSlice(outer, border, entry.region, {Vec2(0), shown, shown, Vec2(0)}, coat.bottom, coat.top,
                      covered || layer.ring > 0);
}

}  // namespace

Color Shade(const Color& color, float amount) {
    // Darkening keeps more blue than green and lightening boosts before it whitens, as a painter would.
    if (amount <= 0) {
        // `amount` must not go below -1, as `std::pow` has no real result for a negative base with
        // these exponents.
        const float kept = 1 + amount;
        return {color.r * kept, color.g * std::pow(kept, 1.3f), color.b * std::pow(kept, 0.8f), color.a};
    }
    const auto lighten = [amount](float channel) {
        // With an amount of 0.5, a channel of 0.4 first becomes 0.6 and then goes a quarter of the
        // way to 1, which gives 0.7.
        return Lerp(std::min(1.0f, channel * (1 + amount)), 1.0f, amount * amount);
    };
    return {lighten(color.r), lighten(color.g), lighten(color.b), color.a};
}

void PaintShape(Painter& painter, const Area& area, float radius, const Color& color,
                std::span<const ShapeLayer> layers) {
    const auto isOpaque = [&](const ShapeLayer& layer) {
        return layer.ring <= 0 && layer.blur <= 0 && !layer.color && layer.alpha == Vec2(1) && layer.height >= 1;
    };
    const ShapeLayer* face = nullptr;
    for (const ShapeLayer& layer : layers) face = isOpaque(layer) ? &layer : face;

    const Area nothing{Vec2(1), Vec2(-1)};
    Area hidden = nothing;
    // A translucent face would let the missing middles show through. The arc cuts about 0.293 of
    // the radius off each corner along the diagonal, so an inset of 0.3 keeps `hidden` inside it.
    if (face && color.a >= 1 && painter.tone.alpha >= 1) {
        const Coat coat(*face, area, radius, color);
        hidden = coat.area.Inset(Insets::All(coat.radius * kCornerDepth));
    }
    for (const ShapeLayer& layer : layers) {
        // From the face on nothing is covered any more, so the face itself and the layers above
        // keep their middles.
        if (&layer == face) hidden = nothing;
        PaintCoat(painter, layer, Coat(layer, area, radius, color), hidden);
    }
}

}  // namespace hb
