#pragma once

#include "platform/navigation/nav_mesh.h"

namespace hb {

/// Drives a point over a mesh at a constant speed and turns a heading after it. The client's agents and the game
/// server share it, so that the same order takes both along the same way. The mesh must outlive it.
class PathFollower {
public:
    /// How far from the mesh, along the ground, a warp still finds it.
    static constexpr float kWarpReach = 10;
    /// How far it is moved at most to get it out of a place where it may not be.
    static constexpr float kRescueReach = 100;

    explicit PathFollower(const NavMesh& mesh) : mesh(&mesh) {}

    /// Jumps to the nearest point of the mesh within `reach`, from any height, and drops the path.
    bool Warp(Vec3 point, float reach = kWarpReach);
    /// Is moved from outside and keeps its destination. A short push slides along walls; a long one jumps them.
    bool Displace(Vec3 point);
    /// An unreachable goal leads to the nearest reachable point. A refused one leaves the current path alone.
    bool SetDestination(Vec3 goal);
    void ResetPath();
    void Advance(float seconds);

    Vec3 Position() const { return position; }
    Vec3 Destination() const { return HasPath() ? corners.back() : position; }
    bool HasPath() const { return !corners.empty(); }
    /// The corners still ahead.
    const std::vector<Vec3>& Corners() const { return corners; }
    float RemainingDistance() const;
    /// That of the last advance: exactly zero at rest.
    Vec3 Velocity() const { return velocity; }

    AreaMask Areas() const { return areas; }
    void SetAreas(AreaMask mask);

    float speed = 16;
    float angularSpeed = 360;  ///< Degrees per second.
    float yaw = 0;             ///< Turns towards the direction of travel.

private:
    bool Plan(Vec3 goal);
    void FollowMeshChanges();
    void TurnTowards(Vec3 direction, float seconds);

    const NavMesh* mesh;
    AreaMask areas = kAllAreas;
    int seenRevision = -1;
    bool placed = false;
    Vec3 position{0};
    Vec3 velocity{0};
    Vec3 wantedGoal{0};
    std::vector<Vec3> corners;
};

}  // namespace hb
