#pragma once

#include <array>
#include <cmath>

#include "platform/math/math.h"

namespace hb {

/// An axis-aligned box, empty until it is given a point.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    static Bounds Around(Vec3 centre, Vec3 extents) { return {centre - extents, centre + extents}; }

    bool IsEmpty() const { return !(min.x <= max.x); }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.0f; }

    void Encapsulate(Vec3 point) { Encapsulate({point, point}); }
    void Encapsulate(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one once it is moved by `transform`.
    Bounds Transformed(const Mat4& transform) const;
};

/// The volume that a camera or a light sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May be true for a box just outside a corner, never false for one inside.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace hb
