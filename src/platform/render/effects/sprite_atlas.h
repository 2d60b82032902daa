#pragma once

#include "platform/render/draw_list.h"
#include "platform/text/enums.h"

namespace hb {

/// The built-in white shapes of particles, halos and lines.
enum class EffectSprite { Dot, Disc, Spark, Ring, Circle, Smoke, Star, Shard, Plus, Hexagon, Square, Beam };
HB_ENUM(EffectSprite, Dot, Disc, Spark, Ring, Circle, Smoke, Star, Shard, Plus, Hexagon, Square, Beam)

/// Holds every `EffectSprite` in one texture, so that all effects in view share a draw call.
class SpriteAtlas {
public:
    /// Texture coordinates of a picture's corners.
    struct Cell {
        Vec2 topLeft{0, 0};
        Vec2 bottomRight{1, 1};
    };

    static const TexturePtr& GetTexture();
    static Cell CellOf(EffectSprite sprite);
};

/// Adds `cell` as a quad that reaches `right` and `up` from `centre`.
void AddSprite(DrawList& list, const SpriteAtlas::Cell& cell, Vec3 centre, Vec3 right, Vec3 up, Pixel color);

}  // namespace hb
