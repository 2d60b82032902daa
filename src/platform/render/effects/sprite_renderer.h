#pragma once

#include "platform/render/effects/effect_renderer.h"

namespace hb {

/// One lasting sprite: the halo of a lamp or a shot, or a marker on the ground.
class SpriteRenderer : public EffectRenderer {
public:
    Color color;
    Vec2 size{1};

    Bounds WorldBounds() const override;
    void AddTriangles(const Viewpoint& viewpoint, DrawList& list) const override;
    void Describe(Bindings& bind) override;
};

}  // namespace hb
