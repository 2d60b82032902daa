#pragma once

#include <deque>

#include "platform/render/effects/ribbon_renderer.h"

namespace hb {

/// A ribbon from its object back along the way it came. Disabling it wipes the trail.
class TrailRenderer : public RibbonRenderer {
public:
    TrailRenderer() { color = {{kWhite, kWhite.WithAlpha(0)}}; }

    /// Seconds that a part of the trail lasts.
    float time = 0.4f;
    /// How far the object moves between two points.
    float minDistance = 0.75f;

    /// Call it after moving the object to another place.
    void Clear() { marks.clear(); }

    /// Follows the object; the frame loop calls it once its pose is final.
    void Advance();

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    std::vector<Vec3> WorldPoints() const override;

private:
    struct Mark {
        Vec3 position;
        float age = 0;
    };

    /// Newest first.
    std::deque<Mark> marks;
};

}  // namespace hb
