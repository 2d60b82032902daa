/*
 * Builds flat shapes and measures points against them, with a Vec2's y standing for the world's z.
 * Boxes and polygons carry their outline in final coordinates and share the same edge loops; an
 * empty outline marks a circle, which is measured from centre and radius instead.
 */
#include "platform/navigation/nav_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hb {
namespace {

// Positive yaw turns z towards x: (0, 1) by 90 degrees becomes (1, 0).
Vec2 TurnByYaw(Vec2 point, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
}

}  // namespace

NavShape NavShape::Box(Vec2 center, Vec2 size, float yaw) {
    NavShape box{.form = Form::Box, .center = center, .size = size, .yaw = yaw};
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        box.outline.push_back(center + TurnByYaw(corner * size / 2.0f, yaw));
    return box;
}

NavShape NavShape::Circle(Vec2 center, float radius) {
    return {.form = Form::Circle, .center = center, .radius = radius};
}

NavShape NavShape::Polygon(std::vector<Vec2> outline) {
    NavShape polygon{.form = Form::Polygon, .outline = std::move(outline)};
    // The middle of the bounds, not the centroid.
    polygon.center = (polygon.Min() + polygon.Max()) / 2.0f;
    return polygon;
}

bool NavShape::Contains(Vec2 point) const {
    if (outline.empty()) return glm::distance(point, center) <= radius;
    bool inside = false;
    Vec2 from = outline.back();
    for (Vec2 to : outline) {
        // Counts the edges crossed on the way towards +x; an odd number means inside. A corner
        // level with the point counts as below, so two edges meeting there are not miscounted, and
        // level edges are skipped before they could divide by zero.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
            inside = !inside;
        from = to;
    }
    return inside;
}

float NavShape::SignedDistance(Vec2 point) const {
    if (outline.empty()) return glm::distance(point, center) - radius;
    float nearest = std::numeric_limits<float>::max();
    Vec2 from = outline.back();
    for (Vec2 to : outline) {
        const Vec2 edge = to - from;
        // The nearest place on the edge, from 0 at `from` to 1 at `to`. A repeated point has no
        // length to divide by.
        const float along = from == to ? 0 : std::clamp(glm::dot(point - from, edge) / glm::dot(edge, edge), 0.f, 1.f);
        const Vec2 offset = point - from - edge * along;
        // Squared distances are enough to compare, which leaves one root for the end.
        nearest = std::min(nearest, glm::dot(offset, offset));
        from = to;
    }
    return Contains(point) ? -std::sqrt(nearest) : std::sqrt(nearest);
}

Vec2 NavShape::Min() const {
    Vec2 min = outline.empty() ? center - radius : outline.front();
    for (Vec2 point : outline) min = glm::min(min, point);
    return min;
}

Vec2 NavShape::Max() const {
    Vec2 max = outline.empty() ? center + radius : outline.front();
    for (Vec2 point : outline) max = glm::max(max, point);
    return max;
}

NavShape NavShape::Turned(float degrees) const {
    NavShape turned = *this;
    // Turns about the origin, not the shape's centre: a centre at (10, 0) turned by 90 degrees
    // goes to (0, -10).
    turned.center = TurnByYaw(center, degrees);
    turned.yaw += degrees;
    for (Vec2& point : turned.outline) point = TurnByYaw(point, degrees);
    return turned;
}

}  // namespace hb
