/*
 * Paints the built-in sprites by formula into one grid texture and finds each one's place in it.
 * `PaintAtlas` asks `Shade` for the brightness and alpha of each pixel, and `GetTexture` keeps the
 * result for all callers. `CellOrigin` serves both the painting and `CellOf`, so texture
 * coordinates follow the layout.
 */
#include "platform/render/effects/sprite_atlas.h"

#include <algorithm>
#include <cmath>

namespace hb {
namespace {

constexpr int kCellSize = 128;
constexpr int kColumns = 4;
constexpr int kRows = 3;
// Relies on `Beam` being the last enumerator; the count must not exceed `kColumns * kRows`, or
// cells would fall outside the bitmap.
constexpr int kSpriteCount = static_cast<int>(EffectSprite::Beam) + 1;
/// Clear pixels round each cell, so that neighbours do not bleed in when it is drawn small.
constexpr int kMargin = 8;
constexpr int kInnerSize = kCellSize - 2 * kMargin;

/// 1 inside `edge` and 0 outside it, with a narrow blend.
float Inside(float distance, float edge, float softness = 0.03f) {
    // The blend lies within the edge: with an edge of 1 and a softness of 0.03, the value is 1 up
    // to 0.97 and 0 from 1 on.
    return 1 - glm::smoothstep(edge - softness, edge, distance);
}

/// 1 at distance 0, fading smoothly to nothing at 1.
float Glow(float distance) {
    const float rest = std::max(1 - distance, 0.0f);
    return rest * rest * (3 - 2 * rest);
}

/// Brightness and alpha at `p`, which runs from -1 to 1 with y up.
Vec2 Shade(EffectSprite sprite, Vec2 p) {
    const float r = glm::length(p);
    const Vec2 a = glm::abs(p);
    switch (sprite) {
        case EffectSprite::Dot: return {1, Glow(r) * (0.5f + 0.5f * Glow(r))};
        case EffectSprite::Disc: return {1, Inside(r, 1)};
        case EffectSprite::Spark: return {1, std::min(Glow(glm::length(p * Vec2(1.6f, 1))) * 1.8f, 1.0f)};
        case EffectSprite::Ring: return {1, Inside(r, 1, 0.06f) * std::pow(glm::smoothstep(0.45f, 0.92f, r), 2.5f)};
        // Inside 0.95 the alpha drops to 1 - 0.86 = 0.14, which leaves a thin strong rim round a
        // faint fill.
        case EffectSprite::Circle: return {1, Inside(r, 1, 0.02f) * (1 - 0.86f * Inside(r, 0.95f, 0.02f))};
        case EffectSprite::Smoke: {
            float puffs = Inside(r, 0.66f, 0.2f);
            for (Vec3 puff : {Vec3(0.45f, 0.25f, 0.47f), Vec3(-0.1f, 0.5f, 0.48f), Vec3(-0.5f, 0.1f, 0.47f),
                              Vec3(-0.25f, -0.45f, 0.46f), Vec3(0.38f, -0.36f, 0.45f)}) {
                // Each puff fills a share of what is still clear, so overlaps never pass 1: 0.5
                // and 0.5 make 0.75.
                puffs += (1 - puffs) * Inside(glm::distance(p, Vec2(puff)), puff.z, 0.2f);
            }
            return {1 - 0.2f * glm::distance(p, Vec2(-0.2f, 0.35f)), puffs};
        }
        case EffectSprite::Star:
            // The sum of roots bends the sides inward between four points on the axes: (1, 0) and
            // (0.25, 0.25) both lie on the edge.
            return {1, std::min(Inside(std::sqrt(a.x) + std::sqrt(a.y), 1, 0.25f) + Glow(r * 1.4f) * 0.5f, 1.0f)};
        case EffectSprite::Shard: return {p.x > 0 ? 0.75f : 1, Inside(a.x * 1.7f + a.y, 1, 0.05f)};
        case EffectSprite::Plus: return {1, Inside(std::min(a.x, a.y), 0.34f) * Inside(std::max(a.x, a.y), 0.95f)};
        case EffectSprite::Hexagon: {
            // The second term measures along the normal of the slanted sides; `a` folds all four
            // quarters into one, so two distances cover six sides.
            const float distance = std::max(a.x, glm::dot(a, Vec2(0.5f, 0.866f)));
            return {1, Inside(distance, 0.86f) * (1 - 0.7f * Inside(distance, 0.74f))};
        }
        case EffectSprite::Square: return {1, Inside(std::max(a.x, a.y), 1)};
        // Depends on height alone, so all columns are alike and a strip can stretch one of them
        // along its length.
        case EffectSprite::Beam: return {1, std::max(Glow(a.y) * 0.7f, Inside(a.y, 0.4f, 0.2f))};
    }
    return {};
}

// Index 5 falls in column 1 of row 1, so its picture starts at 128 + 8 = 136 both ways.
glm::ivec2 CellOrigin(int index) { return glm::ivec2(index % kColumns, index / kColumns) * kCellSize + kMargin; }

Bitmap PaintAtlas() {
    Bitmap atlas(kCellSize * kColumns, kCellSize * kRows);
    for (int index = 0; index < kSpriteCount; ++index) {
        const glm::ivec2 origin = CellOrigin(index);
        for (int y = 0; y < kInnerSize; ++y) {
            for (int x = 0; x < kInnerSize; ++x) {
                const Vec2 p = (Vec2(x, y) + 0.5f) * (2.0f / kInnerSize) - 1.0f;
                // Samples are taken at pixel centres. Bitmap rows run downward here while `Shade`
                // has y up, hence the flipped sign.
                const Vec2 shade = Shade(static_cast<EffectSprite>(index), {p.x, -p.y});
                atlas.At(origin.x + x, origin.y + y) = Pixel::From({shade.x, shade.x, shade.x, shade.y});
            }
        }
    }
    return atlas;
}

}  // namespace

const TexturePtr& SpriteAtlas::GetTexture() {
    static const TexturePtr texture =
        std::make_shared<Texture>(PaintAtlas(), TextureOptions{.mipmaps = true}, [] { return PaintAtlas(); });
    return texture;
}

SpriteAtlas::Cell SpriteAtlas::CellOf(EffectSprite sprite) {
    const Vec2 size(kCellSize * kColumns, kCellSize * kRows);
    const Vec2 origin(CellOrigin(static_cast<int>(sprite)));
    return {origin / size, (origin + static_cast<float>(kInnerSize)) / size};
}

// `right` and `up` are half extents, so the quad is twice as wide and high; the corners go round
// from the top left.
void AddSprite(DrawList& list, const SpriteAtlas::Cell& cell, Vec3 centre, Vec3 right, Vec3 up, Pixel color) {
    list.AddQuad({centre - right + up, cell.topLeft, color},
                 {centre + right + up, {cell.bottomRight.x, cell.topLeft.y}, color},
                 {centre + right - up, cell.bottomRight, color},
                 {centre - right - up, {cell.topLeft.x, cell.bottomRight.y}, color});
}

}  // namespace hb
