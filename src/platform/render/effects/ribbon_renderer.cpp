/*
 * Turns the points a subclass supplies through `WorldPoints` into quads. `AddTriangles` merges
 * points that nearly coincide and measures the path, then hands both to `AddStrip` or `AddDots`,
 * which rely on two points or more and a positive length. Both look up width and colour by the
 * share of the path covered so far, 0 at the first point and 1 at the last.
 */
#include "platform/render/effects/ribbon_renderer.h"

#include "platform/scene/bindings.h"

namespace hb {

Bounds RibbonRenderer::WorldBounds() const {
    Bounds bounds;
    const Vec3 reach(std::ranges::max(width.stops) / 2);
    for (Vec3 point : WorldPoints()) bounds.Encapsulate(Bounds::Around(point, reach));
    return bounds;
}

void RibbonRenderer::AddTriangles(const Viewpoint& viewpoint, DrawList& list) const {
    constexpr float kShortestSegment = 1e-3f;
    std::vector<Vec3> points = WorldPoints();
    const auto together = [](Vec3 a, Vec3 b) { return Distance(a, b) < kShortestSegment; };
    // `std::unique` compares with the last point kept, so a slow creep still gains a point once it
    // adds up to the shortest segment.
    points.erase(std::unique(points.begin(), points.end(), together), points.end());
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    // Catches an empty row, a single point and coordinates that are not finite, since the
    // functions below divide by the length.
    if (length == 0 || !std::isfinite(length)) return;
    if (spacing > 0) {
        AddDots(points, length, viewpoint, list);
    } else {
        AddStrip(points, length, viewpoint, list);
    }
}

void RibbonRenderer::AddStrip(std::span<const Vec3> points, float length, const Viewpoint& viewpoint,
                              DrawList& list) const {
    const Brush brush = Begin(list);
    const SpriteAtlas::Cell& cell = brush.cell;
    const bool ownTexture = SharedMaterial()->mainTexture != nullptr;
    // A long segment is cut up, or the stops of the ramps between its ends would be lost.
    const auto cuts = static_cast<float>(std::max(width.stops.size(), color.stops.size()) - 1);
    // Sums the unit directions into and out of the point, so that both segments share one side and
    // meet without a gap at a bend. The indices are clamped at the ends, where one neighbour is
    // missing.
    const auto sideAt = [&](size_t i) {
        const Vec3 along = Normalized(points[i] - points[i > 0 ? i - 1 : i]) +
                           Normalized(points[std::min(i + 1, points.size() - 1)] - points[i]);
        if (facing == Facing::Upright) return kUp;
        return Normalized(Cross(along, facing == Facing::Ground ? kUp : viewpoint.position - points[i]));
    };
    const auto edge = [&](Vec3 point, Vec3 side, float t) {
        // A built-in sprite lends only its middle column, as the strip's cross-section.
        const float u = std::lerp(cell.topLeft.x, cell.bottomRight.x, ownTexture ? t : 0.5f);
        const Vec3 offset = side * width.At(t) / 2.0f;
        const Pixel paint = brush.Paint(color.At(t));
        return std::pair(DrawVertex{point + offset, {u, cell.topLeft.y}, paint},
                         DrawVertex{point - offset, {u, cell.bottomRight.y}, paint});
    };

    float t = 0;
    auto last = edge(points[0], sideAt(0), 0);
    for (size_t i = 1; i < points.size(); ++i) {
        const float share = Distance(points[i - 1], points[i]) / length;
        // With three colour stops `cuts` is 2, so a segment with 0.6 of the length takes ceil(1.2)
        // = 2 steps. Single stops make it 0, hence the minimum of one.
        const int steps = std::max(1, static_cast<int>(std::ceil(share * cuts)));
        const Vec3 fromSide = sideAt(i - 1), toSide = sideAt(i);
        for (int step = 1; step <= steps; ++step) {
            const float part = static_cast<float>(step) / static_cast<float>(steps);
            const auto next =
                edge(Lerp(points[i - 1], points[i], part), Lerp(fromSide, toSide, part), t + share * part);
            list.AddQuad(last.first, next.first, next.second, last.second);
            last = next;
        }
        t += share;
    }
}

void RibbonRenderer::AddDots(std::span<const Vec3> points, float length, const Viewpoint& viewpoint,
                             DrawList& list) const {
    constexpr float kMostDots = 2000;
    const Brush brush = Begin(list);
    const auto [right, up] = SpriteAxes(viewpoint);
    // Caps the work on long paths: a length of 100 with a spacing of 0.01 gets a gap of 0.05.
    const float gap = std::max(spacing, length / kMostDots);
    float start = 0;
    float next = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const float end = start + Distance(points[i - 1], points[i]);
        // `next` carries over between segments, so corners do not disturb the spacing: a gap of 1
        // over two segments of 1.5 puts dots at 0 and 1, then at 2 and 3.
        for (; next <= end; next += gap) {
            const float half = width.At(next / length) / 2;
            AddSprite(list, brush.cell, Lerp(points[i - 1], points[i], InverseLerp(start, end, next)), right * half,
                      up * half, brush.Paint(color.At(next / length)));
        }
        start = end;
    }
}

void RibbonRenderer::Describe(Bindings& bind) {
    EffectRenderer::Describe(bind);
    HB_FIELDS(bind, width, color, spacing);
}

}  // namespace hb
