#pragma once

#include "platform/render/effects/sprite_atlas.h"
#include "platform/render/renderer.h"

namespace hb {

/// Which way a sprite or a ribbon lies.
enum class Facing {
    Camera,
    /// Flat, seen from above.
    Ground,
    /// Turned to the camera about the vertical only.
    Upright,
    /// Particles only: along their flight.
    Velocity,
};
HB_ENUM(Facing, Camera, Ground, Upright, Velocity)

/// A renderer of unlit sprites. It draws a built-in `sprite`, or its material's texture when that has one, and
/// multiplies its colours by the material's tint.
class EffectRenderer : public Renderer {
public:
    EffectSprite sprite = EffectSprite::Dot;
    Blend blend = Blend::Additive;
    Facing facing = Facing::Camera;

    void Describe(Bindings& bind) override;

protected:
    /// What the triangles of one frame are painted with.
    struct Brush {
        SpriteAtlas::Cell cell;
        Color tint;
        bool additive;

        Pixel Paint(const Color& color) const;
    };

    /// Sets the list's state for this renderer.
    Brush Begin(DrawList& list) const;
    /// The directions of a sprite's right and top edges.
    std::pair<Vec3, Vec3> SpriteAxes(const Viewpoint& viewpoint) const;
    /// How much the object's scale enlarges sprites.
    float SizeScale() const;
};

}  // namespace hb
