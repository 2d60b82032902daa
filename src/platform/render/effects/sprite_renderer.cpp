/*
 * Draws one quad at the object's position, with `SizeScale` applied alike to the bounds and the
 * picture.
 */
#include "platform/render/effects/sprite_renderer.h"

#include "platform/scene/bindings.h"

namespace hb {

Bounds SpriteRenderer::WorldBounds() const {
    // Half the diagonal on every axis allows for any turn of the sprite: a size of 3 by 4 reaches
    // 2.5 at scale 1.
    return Bounds::Around(object->Position(), Vec3(Length(size) * SizeScale() / 2));
}

void SpriteRenderer::AddTriangles(const Viewpoint& viewpoint, DrawList& list) const {
    const Brush brush = Begin(list);
    const auto [right, up] = SpriteAxes(viewpoint);
    const Vec2 half = size * SizeScale() / 2.0f;
    AddSprite(list, brush.cell, object->Position(), right * half.x, up * half.y, brush.Paint(color));
}

void SpriteRenderer::Describe(Bindings& bind) {
    EffectRenderer::Describe(bind);
    HB_FIELDS(bind, color, size);
}

}  // namespace hb
