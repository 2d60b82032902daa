/*
 * Derives the visible floor and its outer edge from the same ground shapes. `OutlineOf` first
 * brings each shape to a clockwise polygon, and both results rely on that. `BuildFloor` keeps the
 * upward faces of a thin extrusion, while `TraceRim` walks each side in small steps and drops the
 * parts that border on another piece.
 */
#include "presentation/arena/ground_plan.h"

#include "platform/render/model/solids.h"

namespace hb {
namespace {

constexpr int kCircleSides = 48;
/// How finely a side is searched for the places where other ground begins.
constexpr float kRimStep = 0.25F;
/// Corners of different pieces that nearly meet leave slivers shorter than this.
constexpr float kShortestStretch = 2;

Vec3 OnGround(Vec2 point) { return {point.x, 0, point.y}; }

/// Clockwise from above.
std::vector<Vec2> OutlineOf(const NavShape& shape) {
    std::vector<Vec2> outline = shape.outline;
    for (int i = 0; shape.form == NavShape::Form::Circle && i < kCircleSides; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kCircleSides;
        outline.push_back(shape.center + Vec2(std::sin(angle), std::cos(angle)) * shape.radius);
    }
    // The sum is twice the signed area, positive when clockwise: going from (0, 1) to (1, 0) adds
    // +1. A negative sum therefore means that the outline must be reversed.
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        area += Cross(OnGround(outline[i]), OnGround(outline[(i + 1) % outline.size()])).y;
    }
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Adds the parts of one side of `piece` that have no other ground beside them.
void AddOpenParts(RimStretch side, const NavShape& piece, const std::vector<NavShape>& ground,
                  std::vector<RimStretch>& rim) {
    // Points to the left of the direction of travel, which is outside only because the outline
    // runs clockwise.
    const Vec3 outward = Normalized(Cross(side.to - side.from, kUp)) * kRimStep;
    // Rounded up so that the steps fit the side exactly: 10.1 units make 41 steps of about 0.246.
    // A side without length has no steps and adds nothing.
    const float steps = std::ceil(Distance(side.from, side.to) / kRimStep);
    const auto at = [&](float step) { return Lerp(side.from, side.to, step / steps); };
    const auto isOpen = [&](float step) {
        const Vec3 beside = at(step + 0.5F) + outward;
        // The piece itself is recognised by its address, so `piece` must be an element of `ground`
        // and not a copy.
        return std::ranges::none_of(
            ground, [&](const NavShape& other) { return &other != &piece && other.Contains({beside.x, beside.z}); });
    };
    // `end` stops at the first covered step, which the next round skips. On a side of 10 units
    // with steps 12 to 19 covered, this yields steps 0 to 12 and 20 to 40, stretches of 3 and 5
    // units. A round that starts on a covered step has no length and is dropped.
    for (float first = 0; first < steps;) {
        float end = first;
        while (end < steps && isOpen(end)) ++end;
        if (Distance(at(first), at(end)) >= kShortestStretch) rim.push_back({at(first), at(end)});
        first = end + 1;
    }
}

}  // namespace

MeshPtr BuildFloor(const std::vector<NavShape>& ground) {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (const NavShape& piece : ground) {
        for (const Face& face : solids::Extrusion(OutlineOf(piece), 1, 0)) {
            // Leaves out the sides and the underside of the extrusion, which would collapse or
            // face down once flattened.
            if (Normalized(face.AreaVector()).y < 0.5F) continue;
            const auto first = static_cast<uint32_t>(vertices.size());
            for (const Corner& corner : face.corners) {
                const Vec3 at = Flat(corner.position);
                vertices.push_back({.position = at, .normal = kUp, .color = Pixel::From(kWhite), .uv = {at.x, at.z}});
            }
            // Fans the face out from its first corner: four corners starting at index 8 give
            // triangles 8, 9, 10 and 8, 10, 11.
            for (uint32_t i = first + 2; i < vertices.size(); ++i) indices.insert(indices.end(), {first, i - 1, i});
        }
    }
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

std::vector<RimStretch> TraceRim(const std::vector<NavShape>& ground) {
    std::vector<RimStretch> rim;
    for (const NavShape& piece : ground) {
        const std::vector<Vec2> outline = OutlineOf(piece);
        for (size_t i = 0; i < outline.size(); ++i) {
            AddOpenParts({OnGround(outline[i]), OnGround(outline[(i + 1) % outline.size()])}, piece, ground, rim);
        }
    }
    return rim;
}

}  // namespace hb
