#pragma once

#include "platform/render/effects/ribbon_renderer.h"

namespace hb {

/// A ribbon through points that the game sets.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> points = std::vector<Vec3>(2);
    /// Off: the points are in the object's own space.
    bool worldSpace = true;

    /// Throws when there is no such point.
    void SetPoint(int index, Vec3 point) { points.at(static_cast<size_t>(index)) = point; }

    void Describe(Bindings& bind) override;

protected:
    std::vector<Vec3> WorldPoints() const override;
};

}  // namespace hb
