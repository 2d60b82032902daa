/*
 * Gives sprite renderers their common start: Begin() sets the list's state and returns the
 * matching brush, and SpriteAxes() and SizeScale() lay out the quads.
 */
#include "platform/render/effects/effect_renderer.h"

#include "platform/scene/bindings.h"

namespace hb {

Pixel EffectRenderer::Brush::Paint(const Color& color) const {
    // The colour is multiplied by the full alpha first, so halving the alpha afterwards leaves its
    // brightness alone: an alpha of 200 becomes 100.
    Pixel pixel = Pixel::Premultiplied(color * tint);
    // Light that hid nothing of a bright floor would burn out to white, so it covers half.
    if (additive) pixel.a /= 2;
    return pixel;
}

void EffectRenderer::Describe(Bindings& bind) {
    Renderer::Describe(bind);
    HB_FIELDS(bind, sprite, blend, facing);
}

EffectRenderer::Brush EffectRenderer::Begin(DrawList& list) const {
    const Material& look = *SharedMaterial();
    list.SetState(
        {.texture = look.mainTexture ? look.mainTexture : SpriteAtlas::GetTexture(), .depthTest = look.depthTest});
    // The part of the material's own texture to show, as two opposite corners: the offset, and the
    // offset plus the scale.
    const SpriteAtlas::Cell own{look.mainTextureOffset, look.mainTextureOffset + look.mainTextureScale};
    return {look.mainTexture ? own : SpriteAtlas::CellOf(sprite), look.Tint(), blend == Blend::Additive};
}

std::pair<Vec3, Vec3> EffectRenderer::SpriteAxes(const Viewpoint& viewpoint) const {
    if (facing == Facing::Ground) return {object->Right(), object->Forward()};
    if (facing == Facing::Upright) return {Normalized(Flat(viewpoint.right)), kUp};
    return {viewpoint.right, viewpoint.up};
}

float EffectRenderer::SizeScale() const { return std::abs(object->WorldScale().x); }

}  // namespace hb
