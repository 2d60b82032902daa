#pragma once

#include <memory>
#include <optional>

#include "platform/navigation/path_follower.h"
#include "platform/scene/component.h"

namespace hb {

/// Drives its object over the navigation mesh. Enabling it snaps the object to the mesh, and disabling it drops the
/// path. While it is enabled, others may still move the object: the agent goes on from there.
class NavMeshAgent : public Component {
public:
    float speed = 16;
    float angularSpeed = 360;  ///< Degrees per second.
    /// For the game's own use; the room that agents need is the layout's `agentRadius`.
    float radius = 2.5f;
    AreaMask areaMask = kAllAreas;
    bool updatePosition = true;
    bool updateRotation = true;

    /// Puts the object on the nearest point of the mesh and drops the path. Works while disabled too.
    bool Warp(Vec3 point);
    /// Plans at once, so no path is ever pending. An unreachable goal leads to the nearest reachable point.
    bool SetDestination(Vec3 goal);
    void ResetPath();

    bool IsOnNavMesh() const { return follower.has_value(); }
    bool HasPath() const { return follower && follower->HasPath(); }
    Vec3 Destination() const { return follower ? follower->Destination() : object->Position(); }
    float RemainingDistance() const { return follower ? follower->RemainingDistance() : 0; }
    /// Exactly zero at rest.
    Vec3 Velocity() const { return follower ? follower->Velocity() : Vec3(); }
    /// The nearest point on the border of its areas.
    std::optional<Vec3> FindClosestEdge() const;

    /// Moves every enabled agent by one frame.
    static void AdvanceAll();

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Ref<NavMeshAgent>> enabledAgents;

    bool Place(Vec3 point, float reach);
    /// Catches up with a new mesh, new settings and outside moves. False when there is no mesh under it.
    bool Sync();
    void Advance();

    std::shared_ptr<NavMesh> mesh;
    std::optional<PathFollower> follower;
    Vec3 lastSeenPosition;
};

}  // namespace hb
