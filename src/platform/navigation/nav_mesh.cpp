/*
 * Answers position, edge, path and movement queries on a Detour mesh whose tiles follow the
 * obstacles. The public methods first turn away unusable positions, then work on points flattened
 * to the ground. Each query finds its polygon through `Nearest`, which rebuilds stale tiles before
 * Detour is asked anything, so adding or removing an obstacle needs no further call. Paths are
 * tried as a straight line first, then searched polygon by polygon, and at last straightened with
 * the same clearance test that callers get.
 */
#include "platform/navigation/nav_mesh.h"

#include <DetourNavMeshQuery.h>
#include <DetourNode.h>

#include <array>
#include <cmath>
#include <new>

#include "platform/navigation/nav_tiles.h"

namespace hb {
namespace {

/// How far outside the ground a position may lie before it is taken for nonsense.
constexpr float kFarOff = 500;
constexpr float kAnywhere = 4000;
constexpr float kStartReach = 10;
/// Points this close are the same point.
constexpr float kTolerance = 0.02f;
constexpr int kSearchNodes = 4096;
constexpr int kLongestPath = 512;

// Detour's flags are 16 bits wide, one for each area, so `kAllAreas` (-1) becomes 0xffff. A mask
// of 0 lets no polygon through.
dtQueryFilter FilterFor(AreaMask areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areas));
    return filter;
}

/// A point together with the polygon that it lies in.
struct Spot {
    // Detour's null reference is 0, which here means that nothing was found.
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

}  // namespace

struct NavMesh::Impl {
    explicit Impl(const NavLayout& layout) : tiles(layout) {
        if (dtStatusFailed(query.init(&tiles.Mesh(), kSearchNodes))) throw std::bad_alloc();
    }

    /// Every query starts here, which is what brings the tiles up to date.
    std::optional<Spot> Nearest(Vec3 point, float reach, const dtQueryFilter& filter) {
        tiles.RebuildStaleTiles();
        point = Flat(point);
        // Most points lie on the mesh, and a small box is much cheaper to search.
        for (float extent = std::min(reach, 1.0f);; extent = std::min(reach, extent * 4)) {
            // The extent grows fourfold up to the reach: for a reach of 10 it is 1, 4 and then 10.
            const Vec3 box(extent, 1, extent);
            Spot spot;
            query.findNearestPoly(&point.x, &box.x, &filter, &spot.polygon, &spot.point.x);
            // The box is square, so a hit near its corner proves little: with extent 1, a point at
            // (0.9, 0.9) is 1.27 away, and a nearer one may lie just outside the box. Only a hit
            // within the extent is surely the nearest; otherwise a larger box is tried.
            if (spot.polygon != 0 && Distance(point, spot.point) <= extent) return spot;
            if (extent >= reach) return std::nullopt;
        }
    }

    bool IsClear(Vec3 from, Vec3 to, const dtQueryFilter& filter) {
        const float length = Distance(from, to);
        // The insets below take 0.06 off each end, so a line of 0.16 would have just 0.04 left to
        // test. This also keeps a zero length out of the division.
        if (length < 8 * kTolerance) return true;
        // Corners lie on the very edge of the mesh, where a ray's verdict is a matter of rounding.
        const Vec3 inset = (to - from) * (3 * kTolerance / length);
        const std::optional<Spot> start = Nearest(from + inset, kTolerance, filter);
        if (!start) return false;
        const Vec3 end = to - inset;
        dtRaycastHit hit{};
        query.raycast(start->polygon, &start->point.x, &end.x, &filter, 0, &hit);
        // Detour gives the fraction of the ray at which it met a wall, or a huge number when it
        // met none. A ray that fails leaves 0, which reads as blocked.
        return hit.t >= 1;
    }

    /// Of the polygons that the last search reached, the point nearest to a goal that it did not reach.
    Spot NearestSearched(Spot start, Vec3 goal) const {
        // The start stands in as the answer when no polygon brings the goal nearer. The nodes
        // belong to the latest findPath, so this has to run before another search replaces them.
        Spot best = start;
        const dtNodePool& pool = *query.getNodePool();
        // Node indices start at 1, because 0 is Detour's null index.
        for (int i = 1; i <= pool.getNodeCount(); ++i) {
            Spot spot{pool.getNodeAtIdx(i)->id};
            if (dtStatusFailed(query.closestPointOnPolyBoundary(spot.polygon, &goal.x, &spot.point.x))) continue;
            if (Distance(spot.point, goal) < Distance(best.point, goal)) best = spot;
        }
        return best;
    }

    /// Moves a corner along its stretch to `towards`, as far as it stays in plain view of `viewer`.
    Vec3 PullCorner(Vec3 corner, Vec3 towards, Vec3 viewer, const dtQueryFilter& filter) {
        constexpr float kFinestPull = 0.5f;
        // Halves the step each time and keeps those that leave the view clear: a stretch of 8
        // tries 4, 2 and 1, so the corner moves by 7 at most and never reaches `towards`.
        for (Vec3 step = (towards - corner) / 2.0f; Length(step) > kFinestPull; step /= 2.0f)
            if (IsClear(viewer, corner + step, filter)) corner += step;
        return corner;
    }

    /// The search judges polygons by the middles of their edges, which leaves needless bends on open ground.
    void Straighten(std::vector<Vec3>& corners, const dtQueryFilter& filter) {
        constexpr int kPasses = 2;
        // Corners dropped or moved in the first pass can open a view that lets the second drop
        // more.
        for (int pass = 0; pass < kPasses; ++pass) {
            for (std::size_t i = 1; i + 1 < corners.size();) {
                if (IsClear(corners[i - 1], corners[i + 1], filter)) {
                    corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
                    // The next corner has slid into index i, so i stays. The first and last
                    // corners are never touched.
                    continue;
                }
                // A corner pulled towards its neighbour stays on the stretch between them, so only
                // the view from the other neighbour needs testing.
                corners[i] = PullCorner(corners[i], corners[i + 1], corners[i - 1], filter);
                corners[i] = PullCorner(corners[i], corners[i - 1], corners[i + 1], filter);
                ++i;
            }
        }
    }

    // Must stay above `query`, which is set up with a pointer to the mesh in here: members are
    // built in this order and destroyed in reverse.
    NavTiles tiles;
    dtNavMeshQuery query;
};

NavMesh::NavMesh(const NavLayout& layout) : impl(std::make_unique<Impl>(layout)) {}

NavMesh::~NavMesh() = default;

bool NavMesh::Accepts(Vec3 point) const {
    const NavGrid& grid = impl->tiles.Grid();
    const Vec2 half = Vec2(grid.Size()) * (NavGrid::kCellSize / 2);
    // How far the point lies outside the grid on each axis, negative inside: on a grid 100 wide, a
    // point 30 past the edge gives 80 - 50 = 30. NaN fails each comparison below and is thus
    // refused.
    const Vec2 offset = glm::abs(Vec2(point.x, point.z) - grid.Origin() - half) - half;
    return offset.x <= kFarOff && offset.y <= kFarOff && std::abs(point.y) <= kFarOff;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance, AreaMask areas) const {
    // Written as a negation so that a NaN distance is refused too.
    if (!Accepts(point) || !(maxDistance >= 0)) return std::nullopt;
    const float reach = std::min(maxDistance, kAnywhere) + kTolerance;
    const std::optional<Spot> spot = impl->Nearest(point, reach, FilterFor(areas));
    // `Nearest` ignores height, so the distance is measured again from the real point: 3 above the
    // mesh with a `maxDistance` of 2 finds nothing.
    if (!spot || Distance(point, spot->point) > reach) return std::nullopt;
    return spot->point;
}

std::optional<Vec3> NavMesh::FindClosestEdge(Vec3 point, AreaMask areas) const {
    if (!Accepts(point)) return std::nullopt;
    const dtQueryFilter filter = FilterFor(areas);
    const std::optional<Spot> spot = impl->Nearest(point, kAnywhere, filter);
    if (!spot) return std::nullopt;
    Vec3 edge = spot->point;
    // From outside, the nearest point of the mesh is already on its border. Only a point on the
    // mesh needs the search for a wall, where polygons that the filter refuses count as walls.
    if (Distance(edge, Flat(point)) > kTolerance) return edge;
    float distance = 0;
    Vec3 normal(0);
    impl->query.findDistanceToWall(spot->polygon, &spot->point.x, kAnywhere, &filter, &distance, &edge.x, &normal.x);
    return edge;
}

std::optional<NavPath> NavMesh::CalculatePath(Vec3 from, Vec3 to, AreaMask areas) const {
    if (!Accepts(from) || !Accepts(to)) return std::nullopt;
    to = Flat(to);
    const dtQueryFilter filter = FilterFor(areas);
    const std::optional<Spot> start = impl->Nearest(from, kStartReach, filter);
    std::optional<Spot> end = impl->Nearest(to, kAnywhere, filter);
    if (!start || !end) return std::nullopt;

    NavPath path{{start->point, end->point}};
    if (!impl->IsClear(start->point, end->point, filter)) {
        std::array<dtPolyRef, kLongestPath> polygons{};
        int count = 0;
        const auto search = [&] {
            impl->query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &filter, polygons.data(),
                                 &count, kLongestPath);
            // Detour also returns a path that stops short, so only its last polygon tells whether
            // the goal was reached.
            return count > 0 && polygons[count - 1] == end->polygon;
        };
        if (!search()) {
            // Aims at the nearest point that the failed search did reach, then plans again, as the
            // polygons found so far may lead elsewhere.
            end = impl->NearestSearched(*start, to);
            search();
        }
        if (count == 0) return std::nullopt;

        int cornerCount = 0;
        // Room for the start, a corner at each crossing and the end: 3 polygons have 2 crossings
        // and need 4 points.
        path.corners.resize(count + 1);
        impl->query.findStraightPath(&start->point.x, &end->point.x, polygons.data(), count, &path.corners[0].x,
                                     nullptr, nullptr, &cornerCount, count + 1);
        if (cornerCount == 0) return std::nullopt;
        path.corners.resize(cornerCount);
        impl->Straighten(path.corners, filter);
    }
    // Measured to the flattened goal as it was asked for, not to `end`: a goal well off the mesh
    // leaves the path incomplete even when its nearest point is reached.
    path.complete = Distance(path.corners.back(), to) <= NavGrid::kCellSize;
    return path;
}

bool NavMesh::IsClear(Vec3 from, Vec3 to, AreaMask areas) const {
    return Accepts(from) && Accepts(to) && impl->IsClear(Flat(from), Flat(to), FilterFor(areas));
}

Vec3 NavMesh::Slide(Vec3 from, Vec3 to, AreaMask areas) const {
    if (!Accepts(from) || !Accepts(to)) return from;
    to = Flat(to);
    const dtQueryFilter filter = FilterFor(areas);
    const std::optional<Spot> start = impl->Nearest(from, kStartReach, filter);
    if (!start) return from;
    constexpr int kMostVisited = 16;
    std::array<dtPolyRef, kMostVisited> visited{};
    int count = 0;
    Vec3 end = start->point;
    impl->query.moveAlongSurface(start->polygon, &start->point.x, &to.x, &filter, &end.x, visited.data(), &count,
                                 kMostVisited);
    return Flat(end);
}

NavMesh::ObstacleId NavMesh::AddObstacle(const NavShape& shape) {
    const Vec2 extent = shape.Max() - shape.Min();
    // Infinite or NaN extents would give no usable range of cells; such a shape gets id 0 and
    // carves nothing.
    if (!std::isfinite(extent.x + extent.y)) return 0;
    return impl->tiles.AddObstacle(shape);
}

void NavMesh::RemoveObstacle(ObstacleId id) { impl->tiles.RemoveObstacle(id); }

int NavMesh::Revision() const { return impl->tiles.Revision(); }

}  // namespace hb
