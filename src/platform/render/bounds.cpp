/*
 * Moves boxes through transforms and tests them against the six planes of a view. Both jobs
 * measure a box's half sizes along a direction through absolute values, which finds the farthest
 * corner without visiting all eight.
 */
#include "platform/render/bounds.h"

namespace hb {

Bounds Bounds::Transformed(const Mat4& transform) const {
    if (IsEmpty()) return {};
    Vec3 extents(0);
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(transform[axis])) * Extents()[axis];
    return Around(Vec3(transform * Vec4(Center(), 1)), extents);
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 centre = bounds.Center(), extents = bounds.Extents();
    for (const Vec4& plane : planes) {
        const Vec3 normal(plane);
        // The planes are not normalised, as only the sign is read.
        if (glm::dot(normal, centre) + glm::dot(glm::abs(normal), extents) + plane.w < 0) return false;
    }
    return true;
}

}  // namespace hb
