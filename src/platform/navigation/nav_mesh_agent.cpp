/*
 * Keeps a PathFollower in step with a scene object, in both directions. Each frame `Sync` first
 * takes in a changed mesh, mask or position, then the follower advances, and its position and yaw
 * are written back as the update flags allow. `lastSeenPosition` tells the agent's own moves from
 * those of others, so it has to be refreshed after each write.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include "platform/navigation/nav_mesh_surface.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

/// Under a parent, a position does not read back exactly as it was written.
constexpr float kRounding = 1e-3f;

}  // namespace

bool NavMeshAgent::Warp(Vec3 point) { return Place(point, PathFollower::kWarpReach); }

bool NavMeshAgent::SetDestination(Vec3 goal) {
    return IsActiveAndEnabled() && Sync() && follower->SetDestination(goal);
}

void NavMeshAgent::ResetPath() {
    if (follower) follower->ResetPath();
}

std::optional<Vec3> NavMeshAgent::FindClosestEdge() const {
    return Navigation::FindClosestEdge(object->Position(), areaMask);
}

void NavMeshAgent::AdvanceAll() {
    for (const Ref<NavMeshAgent>& agent : enabledAgents) agent->Advance();
}

void NavMeshAgent::Describe(Bindings& bind) {
    HB_FIELDS(bind, speed, angularSpeed, radius, areaMask, updatePosition, updateRotation);
}

void NavMeshAgent::OnEnable() {
    enabledAgents.emplace_back(this);
    Sync();
}

void NavMeshAgent::OnDisable() {
    std::erase_if(enabledAgents, [this](const Ref<NavMeshAgent>& agent) { return agent == this; });
    follower.reset();
    mesh.reset();
}

bool NavMeshAgent::Place(Vec3 point, float reach) {
    const std::shared_ptr<NavMesh> current = NavMeshSurface::CurrentMesh();
    if (!current) return false;
    // Tried on a separate follower, so that a failed placement leaves the present one and its path
    // alone.
    PathFollower placed(*current);
    placed.SetAreas(areaMask);
    if (!placed.Warp(point, reach)) return false;
    object->SetPosition(placed.Position());
    // Read back instead of copied, since rounding under a parent would otherwise look like an
    // outside move.
    lastSeenPosition = object->Position();
    if (IsActiveAndEnabled()) {
        follower = std::move(placed);
        mesh = current;
    }
    return true;
}

bool NavMeshAgent::Sync() {
    // Another mesh makes the old follower useless. The next line places a new one, without a path,
    // and each later call tries again if that fails.
    if (mesh != NavMeshSurface::CurrentMesh()) follower.reset();
    if (!follower) return Place(object->Position(), PathFollower::kRescueReach);
    follower->SetAreas(areaMask);
    const Vec3 position = object->Position();
    // Only sideways moves count here; a change of height alone does not displace the follower.
    if (Length(Flat(position - lastSeenPosition)) > kRounding) {
        follower->Displace(position);
        lastSeenPosition = position;
    }
    return true;
}

void NavMeshAgent::Advance() {
    if (!Sync()) return;
    follower->speed = speed;
    follower->angularSpeed = angularSpeed;
    // Asked before advancing, because the path may end in this step and its last turn should still
    // reach the object.
    const bool turns = updateRotation && follower->HasPath();
    if (turns) follower->yaw = object->Yaw();
    follower->Advance(Time::Delta());
    if (turns) object->SetYaw(follower->yaw);
    if (updatePosition && Distance(object->Position(), follower->Position()) > kRounding) {
        object->SetPosition(follower->Position());
        lastSeenPosition = object->Position();
    }
}

}  // namespace hb
