/*
 * Draws sprites, rounded shapes and raw textures in their object's rectangle. Image::Paint settles
 * the area of the full image, then shows the filled part by shrinking a shape or clipping.
 * PaintWhole does the drawing in each case, as a shape, a sliced sprite or a plain quad. RawImage
 * has no fill and draws a single quad.
 */
#include "platform/ui/image.h"

#include "platform/scene/bindings.h"
#include "platform/ui/paint/painter.h"

namespace hb {

HB_ENUM(FillMethod, Right, Left, Up, Down, Radial)

void Image::Describe(Bindings& bind) {
    Graphic::Describe(bind);
    // Hides the member on purpose: SetSprite runs only if a sprite was given, even a null one, and
    // otherwise the image stays a shape.
    std::optional<const Sprite*> sprite;
    HB_FIELDS(bind, sprite, fillAmount, fill, stretch, slice, radius, layers);
    if (sprite) SetSprite(*sprite);
}

void Image::SetSprite(const Sprite* value) {
    sprite = value;
    isPicture = true;
}

bool Image::LoadSprite(std::string_view path) {
    SetSprite(Sprite::Load(path));
    return sprite != nullptr;
}

Area Image::FilledPart(const Area& area) const {
    const float amount = Clamp01(fillAmount);
    switch (fill) {
        case FillMethod::Left: return {area.At({1 - amount, 0}), area.max};
        case FillMethod::Up: return {area.min, area.At({1, amount})};
        case FillMethod::Down: return {area.At({0, 1 - amount}), area.max};
        default: return {area.min, area.At({amount, 1})};
    }
}

void Image::Paint(Painter& painter, const Area& area) {
    // The negated test also stops a fill amount that is not a number.
    if (!(fillAmount > 0) || area.Empty() || (isPicture && !sprite)) return;
    const Area whole = sprite && !stretch && slice <= 0 ? area.Fitting(sprite->Size()) : area;
    if (fillAmount >= 1) {
        PaintWhole(painter, whole);
    } else if (fill == FillMethod::Radial) {
        constexpr float kHalfTurn = 180;
        const float end = fillAmount * 2 * kHalfTurn;
        // A fill of 0.75 ends at 270 degrees, so the image is painted through two wedges, 0 to 180
        // and 180 to 270. At 0.5 the second would be empty and is skipped.
        for (const float start : {0.0f, kHalfTurn}) {
            if (start >= end) break;
            const Painter::Clip wedge(painter, whole.Center(), start, std::min(end, start + kHalfTurn));
            PaintWhole(painter, whole);
        }
    } else {
        // A shape shrinks, which keeps the end of a bar round, until it is too short for its own corners.
        const Area part = FilledPart(whole);
        // With radius 10, a bar 100 by 12 has a roundness of 12. Filled to 0.1 it is 10 wide, too
        // short to shrink, so it is clipped instead. The 0.01 below absorbs rounding.
        const float roundness = std::min({2 * radius, whole.Size().x, whole.Size().y});
        if (!sprite && std::min(part.Size().x, part.Size().y) >= roundness - 0.01f) return PaintWhole(painter, part);
        const Painter::Clip clip(painter, part);
        PaintWhole(painter, whole);
    }
}

void Image::PaintWhole(Painter& painter, const Area& area) const {
    if (!sprite) return PaintShape(painter, area, radius, color, layers);
    if (slice > 0) return PaintSliced(painter, area);
    painter.Quad(area, sprite->Region(std::max(area.Size().x, area.Size().y) * painter.PixelsPerUnit()), color);
}

void Image::PaintSliced(Painter& painter, const Area& area) const {
    const Vec2 size = sprite->Size();
    const TextureRegion region = sprite->Region(std::max(size.x, size.y) * painter.PixelsPerUnit());
    // Opposite borders may meet but not overlap: a slice of 20 in an area 30 wide becomes 15. The
    // texture cuts below still use the full slice, so corners are squeezed, not cropped.
    const Vec2 border = glm::min(Vec2(slice), area.Size() / 2.0f);
    painter.NineSlice(area, border, region, {Vec2(0), slice / size, 1.0f - slice / size, Vec2(1)}, color, color);
}

void RawImage::Describe(Bindings& bind) {
    Graphic::Describe(bind);
    HB_FIELDS(bind, texture, stretch, cover);
}

void RawImage::Paint(Painter& painter, const Area& area) {
    if (!texture || area.Empty()) return;
    const Vec2 size(texture->Width(), texture->Height());
    TextureRegion region{texture};
    if (cover) {
        // Fits the rectangle's shape into the texture and shows just that part. A square rectangle
        // on a 200 by 100 texture shows u from 0.25 to 0.75.
        const Area shown = Area{{}, size}.Fitting(area.Size());
        region.uv = region.Part(shown.min / size, shown.max / size);
    }
    painter.Quad(stretch || cover ? area : area.Fitting(size), region, color);
}

}  // namespace hb
