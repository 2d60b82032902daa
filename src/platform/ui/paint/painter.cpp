/*
 * Cuts rectangles against the masks in force and sends what is left to the draw list as textured
 * triangles. Masks are held as planes in world space, because the current object changes while a
 * mask stays. ProjectPlanes turns them into lines in that object's units, so it must run after a
 * change of transform or view and after a plane is added. Quad cuts with those lines and NineSlice
 * paints through Quad, while MayShow only tests.
 */
#include "platform/ui/paint/painter.h"

#include <algorithm>
#include <cmath>

namespace hb {
namespace {

constexpr float kLeastPixelsPerUnit = 1e-3f;

float Side(Vec3 line, Vec2 point) { return line.x * point.x + line.y * point.y + line.z; }

// Keeps the part of a convex polygon on the line's positive side, points on the line included.
// Sides of 3 and -1 put the new corner 3 / (3 + 1), three quarters, of the way along. `kept` is
// cleared first, so it must not be `polygon` itself.
void CutPolygon(const std::vector<Vec2>& polygon, Vec3 line, std::vector<Vec2>& kept) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float fromSide = Side(line, from), toSide = Side(line, to);
        if (fromSide >= 0) kept.push_back(from);
        if ((fromSide >= 0) != (toSide >= 0)) kept.push_back(from + (to - from) * (fromSide / (fromSide - toSide)));
    }
}

}  // namespace

Painter::Clip::Clip(Painter& painter, const Area& area) : painter(painter), planesBefore(painter.planes.size()) {
    painter.AddPlane(area.min, {1, 0});
    painter.AddPlane(area.min, {0, 1});
    painter.AddPlane(area.max, {-1, 0});
    painter.AddPlane(area.max, {0, -1});
}

Painter::Clip::Clip(Painter& painter, Vec2 center, float fromAngle, float toAngle)
    : painter(painter), planesBefore(painter.planes.size()) {
    const auto clockwiseAt = [](float angle) {
        return Vec2(std::cos(glm::radians(angle)), -std::sin(glm::radians(angle)));
    };
    // Angles 0 and 90 give the inward directions (1, 0) and (0, 1), which keep the quarter up and
    // to the right of `center`.
    painter.AddPlane(center, clockwiseAt(fromAngle));
    painter.AddPlane(center, -clockwiseAt(toAngle));
}

Painter::Clip::~Clip() {
    // Each line belongs to the plane at the same index, so both lists are cut back together. Clips
    // must end in the reverse of the order they began.
    painter.planes.resize(planesBefore);
    painter.lines.resize(planesBefore);
}

Painter::Painter(DrawList& list, const Mat4& worldToPixels, bool depthTest) : list(list), worldToPixels(worldToPixels) {
    state.depthTest = depthTest;
    list.SetState(state);
}

void Painter::SetTransform(const Mat4& localToWorld) {
    transform = localToWorld;
    ProjectPlanes();
}

void Painter::AddPlane(Vec2 point, Vec2 inward) {
    const Vec3 along = transform * Vec4(-inward.y, inward.x, 0, 0);
    const Vec3 across = transform * Vec4(inward, 0, 0);
    // The part of `across` at right angles to the edge, so the mask also holds under uneven scale
    // or shear. It stays unnormalised, as only signs and ratios of distances count.
    const Vec3 normal = across * glm::dot(along, along) - along * glm::dot(across, along);
    planes.emplace_back(normal, -glm::dot(normal, Vec3(transform * Vec4(point, 0, 1))));
    ProjectPlanes();
}

void Painter::ProjectPlanes() {
    const auto project = [&](const std::vector<Vec4>& from, std::vector<Vec3>& to) {
        to.clear();
        for (const Vec4& plane : from) {
            // A local point (x, y, 0, 1) lies at x * transform[0] + y * transform[1] +
            // transform[3], so these products are the line's three factors. Column 2 drops out
            // because z is 0.
            to.emplace_back(glm::dot(plane, transform[0]), glm::dot(plane, transform[1]),
                            glm::dot(plane, transform[3]));
        }
    };
    project(planes, lines);
    project(viewPlanes, viewLines);
}

void Painter::SetView(const Mat4& worldToClip) {
    const glm::mat4 rows = glm::transpose(worldToClip);
    // A point is in view where -w <= x <= w, and rows 3 and 0 added give w + x. There is no far
    // plane here, so distance alone rules nothing out.
    viewPlanes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[2]};
    ProjectPlanes();
}

float Painter::PixelsPerUnit() const {
    const Vec4 origin = worldToPixels * transform[3];
    const Vec4 above = origin + worldToPixels * transform[1];
    if (origin.w <= 0 || above.w <= 0) return kLeastPixelsPerUnit;
    return std::max(kLeastPixelsPerUnit, glm::distance(Vec2(origin) / origin.w, Vec2(above) / above.w));
}

bool Painter::MayShow(const Area& area) const {
    const auto reaches = [&](Vec3 line) {
        // Takes the corner furthest to the line's inner side: if even that fails, the whole area
        // is out. Lines are tested singly, so an area past a mask's corner can still pass.
        return Side(line, {line.x > 0 ? area.max.x : area.min.x, line.y > 0 ? area.max.y : area.min.y}) > 0;
    };
    return std::ranges::all_of(lines, reaches) && std::ranges::all_of(viewLines, reaches);
}

void Painter::Quad(const Area& area, const TexturePtr& texture, const Area& uv, const Color& bottom, const Color& top) {
    if (area.Empty() || (bottom.a <= 0 && top.a <= 0)) return;
    polygon = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    for (const Vec3& line : lines) {
        CutPolygon(polygon, line, cut);
        polygon.swap(cut);
    }
    if (polygon.size() < 3) return;

    vertices.clear();
    for (const Vec2& point : polygon) {
        // Measured in the uncut area, so that cutting does not shift the texture or the gradient.
        const Vec2 fraction = (point - area.min) / area.Size();
        Color color = Lerp(bottom, top, fraction.y);
        color.a *= tone.alpha;
        vertices.push_back({transform * Vec4(point, 0, 1), uv.At(fraction), Pixel::Premultiplied(color), tone.grey});
    }
    corners.clear();
    // A rectangle cut by straight lines stays convex, so a fan from corner 0 fills it: five
    // corners give 0 1 2, 0 2 3 and 0 3 4.
    for (uint32_t i = 2; i < vertices.size(); ++i) corners.insert(corners.end(), {0, i - 1, i});

    if (state.texture != texture) {
        state.texture = texture;
        list.SetState(state);
    }
    list.AddTriangles(vertices, corners);
}

void Painter::NineSlice(const Area& area, Vec2 border, const TextureRegion& region, const std::array<Vec2, 4>& cuts,
                        const Color& bottom, const Color& top, bool hollow) {
    const std::array<Vec2, 4> grid{area.min, area.min + border, area.max - border, area.max};
    // The gradient spans the whole area: from 0 to 100 with a border of 10, the middle row runs
    // from 0.1 to 0.9 of it.
    const auto colorAt = [&](float y) { return Lerp(bottom, top, InverseLerp(area.min.y, area.max.y, y)); };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (hollow && row == 1 && column == 1) continue;
            const Area cell{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            const Area uv = region.Part({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
            Quad(cell, region.texture, uv, colorAt(cell.min.y), colorAt(cell.max.y));
        }
    }
}

}  // namespace hb
