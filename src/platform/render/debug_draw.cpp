/*
 * Gathers lines, balls and labels in lists that the whole program shares. AddTriangles() turns the
 * first two into quads that face the viewer, while labels are only handed out. Neither step
 * empties the lists, so Clear() has to follow or the shapes pile up.
 */
#include "platform/render/debug_draw.h"

#include "platform/render/effects/sprite_atlas.h"

namespace hb {
namespace {

struct Segment {
    Vec3 from;
    Vec3 to;
    Pixel color;
};

struct Ball {
    Vec3 centre;
    float radius;
    Pixel color;
};

std::vector<Segment> segments;
std::vector<Ball> balls;
std::vector<DebugDraw::ScreenLabel> labels;

}  // namespace

void DebugDraw::Line(Vec3 from, Vec3 to, const Color& color) {
    segments.push_back({from, to, Pixel::Premultiplied(color)});
}

void DebugDraw::WireSphere(Vec3 centre, float radius, const Color& color) {
    constexpr int kSegments = 24;
    // Three circles, one about each axis. Each spoke is at right angles to its axis, so turning it
    // traces a full circle in 24 steps of 15 degrees.
    for (const auto& [axis, spoke] : {std::pair(kUp, kRight), {kRight, kForward}, {kForward, kUp}}) {
        const Quat step = AngleAxis(360.0f / kSegments, axis);
        Vec3 point = spoke * radius;
        for (int i = 0; i < kSegments; ++i, point = step * point) Line(centre + point, centre + step * point, color);
    }
}

void DebugDraw::Sphere(Vec3 centre, float radius, const Color& color) {
    balls.push_back({centre, radius, Pixel::Premultiplied(color)});
}

void DebugDraw::Label(Vec2 position, std::string text, const Color& color, Vec2 pivot) {
    labels.push_back({position, std::move(text), color, pivot});
}

const std::vector<DebugDraw::ScreenLabel>& DebugDraw::Labels() { return labels; }

void DebugDraw::AddTriangles(const Viewpoint& viewpoint, float pixelSize, DrawList& list) {
    list.SetState({.depthTest = false});
    for (const auto& [from, to, color] : segments) {
        // The width grows with the distance at each end, so that the line looks equally thick all
        // along: ten units away, it reaches ten times `pixelSize` to either side.
        const Vec3 side = Normalized(Cross(to - from, viewpoint.position - from)) * pixelSize;
        const Vec3 near = side * Distance(from, viewpoint.position), far = side * Distance(to, viewpoint.position);
        list.AddQuad({from + near, {}, color}, {to + far, {}, color}, {to - far, {}, color}, {from - near, {}, color});
    }
    for (const auto& [centre, radius, color] : balls) {
        // Repeating this for each ball starts no new run, as the list ignores an equal state.
        list.SetState({.texture = SpriteAtlas::GetTexture(), .depthTest = false});
        AddSprite(list, SpriteAtlas::CellOf(EffectSprite::Disc), centre, viewpoint.right * radius,
                  viewpoint.up * radius, color);
    }
}

void DebugDraw::Clear() {
    segments.clear();
    balls.clear();
    labels.clear();
}

}  // namespace hb
