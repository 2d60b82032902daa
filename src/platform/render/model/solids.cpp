/*
 * Builds shapes as lists of polygons whose corners carry texture coordinates and a gradient. Box,
 * Extrusion and Wedge join outlines at several heights with bands, close the ends with caps, then
 * map the texture from the sides. The round shapes hand a profile to Revolve, which maps as it
 * sweeps. Faces are added through AddFace, so builders may pass collapsed corners and empty faces,
 * such as those of a zero bevel. Facing comes from corner order alone: outlines run from +z
 * towards +x, and profiles climb on their outer side.
 */
#include "platform/render/model/solids.h"

#include <algorithm>
#include <cmath>

namespace hb {

// Sums the cross products of a fan from the first corner. Fewer than three corners give zero,
// which AddFace relies on to drop a collapsed face. A 2 by 2 Quad gives (0, 4, 0) twice, so (0, 8,
// 0) for an area of 4.
Vec3 Face::AreaVector() const {
    Vec3 sum(0);
    for (size_t i = 2; i < corners.size(); ++i) {
        sum += glm::cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    }
    return sum;
}

namespace solids {
namespace {

constexpr float kEpsilon = 1e-5f;
/// A bevel never takes more than this share of a side, so that opposite bevels do not meet.
constexpr float kMaxBevelShare = 0.45f;

using Loop = std::vector<Corner>;

struct ProfilePoint {
    float radius;
    float y;
    /// Whether the band up to the next point is a bevel.
    bool bevelFollows = false;
};

/// Drops repeated corners, and the face itself when nothing is left of it.
void AddFace(Solid& solid, const Loop& corners, bool isBevel) {
    Face face{.corners = {}, .isBevel = isBevel};
    for (size_t i = 0; i < corners.size(); ++i) {
        // The last corner is compared with the first, so repeats across the loop's end go too. A
        // quad with two equal neighbours, as at a sphere's pole, becomes a triangle.
        const Vec3 next = corners[(i + 1) % corners.size()].position;
        if (glm::distance(corners[i].position, next) > kEpsilon) face.corners.push_back(corners[i]);
    }
    // The limit is squared because an area grows with the square of a length.
    if (glm::length(face.AreaVector()) > kEpsilon * kEpsilon) solid.push_back(std::move(face));
}

/// Positive for a turn from +z towards +x.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y); }

// Lifts a flat outline to height y; the outline's second coordinate becomes z.
Loop LoopAt(const std::vector<Vec2>& outline, float y) {
    Loop loop;
    for (Vec2 point : outline) loop.push_back({.position = {point.x, y, point.y}});
    return loop;
}

/// Joins two closed loops. With `oddAreBevels`, every other face is an upright bevel.
void AddBand(Solid& solid, const Loop& lower, const Loop& upper, bool isBevel, bool oddAreBevels = false) {
    // Both loops are read with the same index, so they need equally many corners, matched one to
    // one. Faces point outward when the loops run from +z towards +x and `lower` is the one below.
    for (size_t i = 0; i < lower.size(); ++i) {
        const size_t next = (i + 1) % lower.size();
        AddFace(solid, {lower[i], lower[next], upper[next], upper[i]}, isBevel || (oddAreBevels && i % 2 == 1));
    }
}

/// Closes both ends of a prism with one convex piece of its outline.
void AddCaps(Solid& solid, const std::vector<Vec2>& piece, float halfHeight) {
    AddFace(solid, LoopAt(piece, halfHeight), false);
    // The reversed order turns the bottom cap to face down.
    AddFace(solid, LoopAt({piece.rbegin(), piece.rend()}, -halfHeight), false);
}

/// Cuts an outline into triangles by clipping its ears.
std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> outline) {
    std::vector<std::vector<Vec2>> triangles;
    // The outline must turn from +z towards +x. `misses` counts corners refused since the last
    // cut; a full round without an ear ends the loop, so an outline that crosses itself cannot
    // keep it running. A simple outline of 5 corners gives 3 triangles.
    for (size_t i = 0, misses = 0; outline.size() >= 3 && misses < outline.size(); i = (i + 1) % outline.size()) {
        const size_t count = outline.size();
        const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
        // Points equal to a corner of the triangle don't count, or its own corners would always
        // block it. Points on an edge do.
        const auto inside = [&](Vec2 p) {
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        // A negative turn is a concave corner. A straight one, with a turn of 0, may still be cut;
        // AddFace later drops its empty triangle.
        if (Turn(a, b, c) < 0 || std::ranges::any_of(outline, inside)) {
            ++misses;
            continue;
        }
        triangles.push_back({a, b, c});
        outline.erase(outline.begin() + static_cast<long>(i));
        misses = 0;
    }
    return triangles;
}

// Moves each edge inward by `distance` and returns one point for each corner, in the same order,
// so that AddBand can pair the results. Neighbouring points must differ, since an edge of no
// length has no direction to normalise.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    // Keeps the mitre of a very sharp corner from shooting across the shape.
    constexpr float kMinMitre = 0.1f;
    const auto inward = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); };
    std::vector<Vec2> inset;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = inward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = inward(outline[i], outline[(i + 1) % count]);
        // At a right angle the normals' dot product is 0, so the corner moves by `distance` along
        // both. On a straight line it is 1, and the doubled normal is halved again.
        inset.push_back(outline[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), kMinMitre));
    }
    return inset;
}

/// Lays the texture over each face from the side that it mostly faces, and the gradient from bottom to top.
Solid MapFromSides(Solid solid) {
    Vec3 low(INFINITY), high(-INFINITY);
    for (const Face& face : solid) {
        for (const Corner& corner : face.corners) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
    }
    for (Face& face : solid) {
        // The area vector's largest part tells which side the face mostly looks to; `abs` gives
        // opposite sides the same mapping.
        const Vec3 facing = glm::abs(face.AreaVector());
        for (Corner& corner : face.corners) {
            // The floor keeps a shape that is flat along an axis from dividing by zero.
            const Vec3 t = (corner.position - low) / glm::max(high - low, Vec3(kEpsilon));
            corner.gradient = t.y;
            // A tie goes to the mapping from above, so a slope of exactly 45 degrees is textured
            // like a top.
            if (facing.y >= facing.x && facing.y >= facing.z) {
                corner.uv = {t.x, 1 - t.z};
            } else {
                corner.uv = {facing.x > facing.z ? t.z : t.x, 1 - t.y};
            }
        }
    }
    return solid;
}

/// u goes round, and v along the profile.
Solid Revolve(const std::vector<ProfilePoint>& profile, Sweep sweep) {
    const auto [lowest, highest] = std::ranges::minmax(profile, {}, &ProfilePoint::y);
    const float height = highest.y - lowest.y;
    const float step = glm::radians(sweep.degrees) / static_cast<float>(sweep.sides);
    // A whole turn starts half a side early, so that a flat side faces forward; an arc is centred on +z.
    const float start = sweep.degrees >= 360 ? -step / 2 : -glm::radians(sweep.degrees) / 2;
    // Column `sides` of a whole turn lies where column 0 does but has u = 1 instead of 0, so the
    // texture doesn't run backwards across the seam. A flat profile has no height to measure, so
    // its gradient falls from 1 at the first point to 0 at the last.
    const auto corner = [&, bottom = lowest.y](size_t row, int column) {
        const ProfilePoint& point = profile[row];
        const float angle = start + step * static_cast<float>(column);
        const float along = height > kEpsilon ? (point.y - bottom) / height
                                              : 1 - static_cast<float>(row) / static_cast<float>(profile.size() - 1);
        return Corner{{std::sin(angle) * point.radius, point.y, std::cos(angle) * point.radius},
                      {static_cast<float>(column) / static_cast<float>(sweep.sides), 1 - along},
                      along};
    };
    Solid solid;
    for (size_t row = 0; row + 1 < profile.size(); ++row) {
        // An arc can't use this shortcut, because its rim alone would leave out the axis. The test
        // for 0 is exact, so profiles that should close must reach the axis exactly.
        if (profile[row].y == profile[row + 1].y && height > kEpsilon && sweep.degrees >= 360 &&
            std::min(profile[row].radius, profile[row + 1].radius) == 0) {
            // A flat end is one polygon: a third of the vertices of a fan.
            const bool top = profile[row].radius > 0;
            Loop cap;
            for (int i = 0; i < sweep.sides; ++i)
                cap.push_back(top ? corner(row, i) : corner(row + 1, sweep.sides - i));
            AddFace(solid, cap, false);
            continue;
        }
        // The order of the profile decides the facing: going up faces away from the axis, going
        // down faces towards it, as inside a tube.
        for (int i = 0; i < sweep.sides; ++i) {
            AddFace(solid, {corner(row, i), corner(row, i + 1), corner(row + 1, i + 1), corner(row + 1, i)},
                    profile[row].bevelFollows);
        }
    }
    // An arc leaves two cut ends. They are filled only when the profile closes on itself or starts
    // and ends at one radius, such as on the axis; a dome's arc stays open.
    if (sweep.degrees < 360 && profile.front().radius == profile.back().radius && height > kEpsilon) {
        Loop first, last;
        for (size_t row = 0; row < profile.size(); ++row) {
            first.push_back(corner(row, 0));
            // The far end runs through the profile backwards, so that it faces away from the near
            // one.
            last.push_back(corner(profile.size() - 1 - row, sweep.sides));
        }
        AddFace(solid, first, false);
        AddFace(solid, last, false);
    }
    return solid;
}

/// An arc of a circle in the profile plane; angles count from pointing outward towards pointing up.
std::vector<ProfilePoint> ArcProfile(float centre, float radius, float from, float to, int steps) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= steps; ++i) {
        const float angle = std::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        // Rounding can make the cosine at a pole slightly negative; the clamp puts the point
        // exactly on the axis.
        profile.push_back({std::max(centre + std::cos(angle) * radius, 0.0f), std::sin(angle) * radius});
    }
    return profile;
}

}  // namespace

Solid Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    // A bevel of 1 on a box of 2 by 1 by 1 is cut to 0.45.
    const float cut = std::min(bevel, std::min({size.x, size.y, size.z}) * kMaxBevelShare);
    const float x = half.x - cut, z = half.z - cut;
    // Eight points, two for each side. With `out` at 0 they meet in pairs at four corners, and
    // AddFace removes the repeats. Edges with an odd index cross the corners, which is what
    // `oddAreBevels` marks. A bevelled box has 26 faces, one without a bevel 6.
    const auto outline = [&](float out) {
        return std::vector<Vec2>{{-x, z + out}, {x, z + out},   {x + out, z},   {x + out, -z},
                                 {x, -z - out}, {-x, -z - out}, {-x - out, -z}, {-x - out, z}};
    };
    const Loop lower = LoopAt(outline(cut), cut - half.y), upper = LoopAt(outline(cut), half.y - cut);
    Solid solid;
    AddBand(solid, LoopAt(outline(0), -half.y), lower, false);
    AddBand(solid, lower, upper, false, true);
    AddBand(solid, upper, LoopAt(outline(0), half.y), true);
    AddCaps(solid, outline(0), half.y);
    return MapFromSides(std::move(solid));
}

Solid Wedge(Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    // The side view is drawn as (z, y) and extruded along the width.
    Solid solid = Extrusion({{-half.z, -half.y}, {-half.z, half.y}, {half.z, -half.y}}, size.x, bevel);
    for (Face& face : solid) {
        // Extrusion returns (z, x, y). Rotating the axes in a cycle, rather than swapping two,
        // keeps the corner order and so the facing.
        for (Corner& corner : face.corners) corner.position = {corner.position.y, corner.position.z, corner.position.x};
    }
    // Extrusion mapped the texture before the axes moved, so it is done again.
    return MapFromSides(std::move(solid));
}

Solid Extrusion(std::vector<Vec2> outline, float height, float bevel) {
    // Repeated points would give Inset edges without a direction; a closing point equal to the
    // first is one too.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    if (outline.size() < 3) return {};
    // Summed over the whole outline, the sign gives its direction even when single corners are
    // concave. The bands, Inset and Triangulate all need it positive.
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);

    const float half = height / 2;
    const float cut = std::min(bevel, height * kMaxBevelShare);
    const std::vector<Vec2> inset = Inset(outline, cut);
    const Loop lower = LoopAt(outline, cut - half), upper = LoopAt(outline, half - cut);
    Solid solid;
    AddBand(solid, LoopAt(inset, -half), lower, true);
    AddBand(solid, lower, upper, false);
    AddBand(solid, upper, LoopAt(inset, half), true);
    for (const auto& triangle : Triangulate(inset)) AddCaps(solid, triangle, half);
    return MapFromSides(std::move(solid));
}

Solid Cylinder(float bottomRadius, float topRadius, float inner, float height, float bevel, Sweep sweep) {
    const float half = height / 2;
    // A cone's tip has radius 0 and so gets no bevel; the outer `max` does the same where the
    // radius is below `inner`.
    const auto cutAt = [&](float radius) {
        return std::max(std::min(bevel, std::min(height, radius - inner) * kMaxBevelShare), 0.0f);
    };
    const float bottomCut = cutAt(bottomRadius), topCut = cutAt(topRadius);
    // From the inner edge of the bottom, out, up the wall and back in. The flagged points begin
    // the two bevels.
    std::vector<ProfilePoint> profile{{inner, -half},
                                      {bottomRadius - bottomCut, -half, true},
                                      {bottomRadius, bottomCut - half},
                                      {topRadius, half - topCut, true},
                                      {topRadius - topCut, half},
                                      {inner, half}};
    // Returning to the start adds the inner wall, and closes the profile so that an arc gets its
    // end faces.
    if (inner > 0) profile.push_back(profile.front());
    return Revolve(profile, sweep);
}

// With 12 sides there are 6 bands from pole to pole, each 30 degrees high like the sides are wide.
Solid Sphere(float radius, Sweep sweep) {
    return Revolve(ArcProfile(0, radius, -kPi / 2, kPi / 2, std::max(sweep.sides / 2, 2)), sweep);
}

Solid Dome(float radius, Sweep sweep) {
    return Revolve(ArcProfile(0, radius, 0, kPi / 2, std::max(sweep.sides / 4, 2)), sweep);
}

Solid Torus(float radius, float thickness, Sweep sweep) {
    constexpr int kTubeSides = 6;
    std::vector<ProfilePoint> profile = ArcProfile(radius, thickness / 2, -kPi, kPi, kTubeSides);
    // The sines of -pi and pi round differently; copying the point closes the tube exactly.
    profile.back() = profile.front();
    return Revolve(profile, sweep);
}

Solid Lathe(const std::vector<Vec2>& profile, Sweep sweep) {
    // One point makes no band, and Revolve can't take the lowest and highest of none.
    if (profile.size() < 2) return {};
    std::vector<ProfilePoint> points;
    points.reserve(profile.size());
    for (Vec2 point : profile) points.push_back({point.x, point.y});
    return Revolve(points, sweep);
}

Solid Ring(float radius, float inner, Sweep sweep) {
    // Going from the outer edge inward makes the faces look up.
    Solid solid = Revolve({{radius, 0}, {inner, 0}}, sweep);
    // A disc gets the texture laid flat across it instead of wound round: the corner at (0, 0,
    // radius) gets (0.5, 0).
    if (inner > 0) return solid;
    for (Face& face : solid) {
        for (Corner& corner : face.corners)
            corner.uv = Vec2(corner.position.x, -corner.position.z) / (2 * radius) + 0.5f;
    }
    return solid;
}

Solid Quad(Vec2 size) {
    const Vec2 half = size / 2.0f;
    Solid solid;
    AddFace(solid,
            {{{-half.x, 0, half.y}, {0, 0}, 1},
             {{half.x, 0, half.y}, {1, 0}, 1},
             {{half.x, 0, -half.y}, {1, 1}, 0},
             {{-half.x, 0, -half.y}, {0, 1}, 0}},
            false);
    return solid;
}

}  // namespace solids
}  // namespace hb
