#pragma once

#include <vector>

#include "platform/math/math.h"

namespace hb {

/// A footprint on the ground: a polygon, or a circle when it has no outline. Points are (x, z).
struct NavShape {
    enum class Form { Box, Circle, Polygon };

    static NavShape Box(Vec2 center, Vec2 size, float yaw = 0);
    static NavShape Circle(Vec2 center, float radius);
    static NavShape Polygon(std::vector<Vec2> outline);

    /// The distance from the shape's edge, negative inside.
    float SignedDistance(Vec2 point) const;
    bool Contains(Vec2 point) const;
    Vec2 Min() const;
    Vec2 Max() const;
    /// This shape turned about the origin by a yaw in degrees.
    NavShape Turned(float degrees) const;

    bool operator==(const NavShape&) const = default;

    Form form = Form::Circle;
    Vec2 center{0};
    Vec2 size{0};  ///< Of a box: along its own x and z.
    float yaw = 0;
    float radius = 0;
    std::vector<Vec2> outline;  ///< Of a box or polygon, in world space.
};

}  // namespace hb
