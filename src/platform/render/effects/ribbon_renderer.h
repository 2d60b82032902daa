#pragma once

#include <span>

#include "platform/render/effects/curves.h"
#include "platform/render/effects/effect_renderer.h"

namespace hb {

/// What lines and trails share: a strip through a row of points. The texture runs once from start to end.
class RibbonRenderer : public EffectRenderer {
public:
    RibbonRenderer() { sprite = EffectSprite::Beam; }

    /// From start to end, in world units.
    Ramp<float> width{{1}};
    Ramp<Color> color{{kWhite}};
    /// Above 0: draws a sprite every so many units in place of the strip.
    float spacing = 0;

    Bounds WorldBounds() const override;
    void AddTriangles(const Viewpoint& viewpoint, DrawList& list) const override;
    void Describe(Bindings& bind) override;

protected:
    virtual std::vector<Vec3> WorldPoints() const = 0;

private:
    void AddStrip(std::span<const Vec3> points, float length, const Viewpoint& viewpoint, DrawList& list) const;
    void AddDots(std::span<const Vec3> points, float length, const Viewpoint& viewpoint, DrawList& list) const;
};

}  // namespace hb
