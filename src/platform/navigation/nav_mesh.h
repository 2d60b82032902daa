#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/navigation/nav_layout.h"

namespace hb {

/// A way over the mesh, as straight stretches between corners. The first corner is the start.
struct NavPath {
    std::vector<Vec3> corners;
    bool complete = false;  ///< False when it only gets as near to the goal as it can.
};

/// The walkable ground of one arena. It is a plain value with no tie to a scene, to be used from one thread at a time.
/// Queries with a position that is not finite or is far outside the arena find nothing.
class NavMesh {
public:
    using ObstacleId = int;

    explicit NavMesh(const NavLayout& layout);
    ~NavMesh();

    /// The nearest point in the given areas, when one lies within `maxDistance` (height counts).
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, AreaMask areas = kAllAreas) const;
    /// The nearest point on the border of the given areas, from inside or outside them.
    std::optional<Vec3> FindClosestEdge(Vec3 point, AreaMask areas = kAllAreas) const;
    /// An unreachable goal gives a path to the nearest reachable point.
    std::optional<NavPath> CalculatePath(Vec3 from, Vec3 to, AreaMask areas = kAllAreas) const;
    /// Whether one can drive straight from one point to the other.
    bool IsClear(Vec3 from, Vec3 to, AreaMask areas = kAllAreas) const;
    /// Where one ends up when pushed from a point of the mesh towards `to`, sliding along whatever is in the way.
    Vec3 Slide(Vec3 from, Vec3 to, AreaMask areas = kAllAreas) const;
    /// Whether a position is finite and near enough to the arena to mean anything.
    bool Accepts(Vec3 point) const;

    /// Carves a shape, widened by the agent radius, out of the mesh. The next query sees the change.
    ObstacleId AddObstacle(const NavShape& shape);
    void RemoveObstacle(ObstacleId id);
    /// Changes whenever an obstacle does, so that followers know to plan again.
    int Revision() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace hb
