#pragma once

#include <vector>

#include "platform/math/math.h"

namespace hb {

struct Corner {
    Vec3 position{};
    Vec2 uv{};
    /// How far along the shape's colour gradient the corner lies, 0 to 1.
    float gradient = 0;
};

/// A convex polygon whose corners go clockwise, seen from outside.
struct Face {
    std::vector<Corner> corners;
    /// Bevels are drawn lighter, which gives models their worn, readable edges.
    bool isBevel = false;

    /// Outward, and twice as long as the face's area.
    Vec3 AreaVector() const;
};

using Solid = std::vector<Face>;

/// The basic shapes of model recipes, centred on the origin. Round ones turn about y, from +z towards +x.
namespace solids {

/// How a profile is swept round.
struct Sweep {
    int sides = 12;
    float degrees = 360;
};

Solid Box(Vec3 size, float bevel);
/// Full height at the back (-z), sloping to nothing at the front.
Solid Wedge(Vec3 size, float bevel);
/// `outline` is (x, z) points in either direction, and may be concave.
Solid Extrusion(std::vector<Vec2> outline, float height, float bevel);
/// A cone when one radius is 0, a tube when `inner` is not.
Solid Cylinder(float bottomRadius, float topRadius, float inner, float height, float bevel, Sweep sweep);
Solid Sphere(float radius, Sweep sweep);
/// The upper half of a sphere, open below.
Solid Dome(float radius, Sweep sweep);
Solid Torus(float radius, float thickness, Sweep sweep);
/// `profile` is (radius, y) points from the bottom up.
Solid Lathe(const std::vector<Vec2>& profile, Sweep sweep);
/// Flat and facing up; a disc when `inner` is 0.
Solid Ring(float radius, float inner, Sweep sweep);
/// Flat and facing up.
Solid Quad(Vec2 size);

}  // namespace solids
}  // namespace hb
