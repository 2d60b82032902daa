/*
 * Moves a point along the corners of a planned path and keeps both valid while the mesh changes.
 * Nothing moves until a `Warp` has succeeded. The calls that move or plan after that first compare
 * the mesh's revision with the one last seen, and rescue the position and plan again if it
 * differs.
 */
#include "platform/navigation/path_follower.h"

#include <algorithm>
#include <cmath>

namespace hb {
namespace {

/// A longer displacement is a teleport, which no wall stops.
constexpr float kLongestPush = 5;

}  // namespace

bool PathFollower::Warp(Vec3 point, float reach) {
    if (!mesh->Accepts(point)) return false;
    const std::optional<Vec3> found = mesh->SamplePosition(Flat(point), reach, areas);
    if (!found) return false;
    position = *found;
    placed = true;
    // The position was just taken from this mesh, so the next call need not sample it again.
    seenRevision = mesh->Revision();
    ResetPath();
    return true;
}

bool PathFollower::Displace(Vec3 point) {
    if (!placed || !mesh->Accepts(point)) return false;
    FollowMeshChanges();
    const bool jumps = Distance(position, Flat(point)) > kLongestPush;
    const std::optional<Vec3> end =
        jumps ? mesh->SamplePosition(Flat(point), kRescueReach, areas) : mesh->Slide(position, point, areas);
    if (!end) return false;
    position = *end;
    // After a jump, or when the next corner is no longer in a clear line, the old corners are of
    // no use. If no new path is found either, the follower stops.
    if (HasPath() && (jumps || !mesh->IsClear(position, corners.front(), areas)) && !Plan(wantedGoal)) ResetPath();
    return true;
}

bool PathFollower::SetDestination(Vec3 goal) {
    if (!placed) return false;
    FollowMeshChanges();
    return Plan(goal);
}

void PathFollower::ResetPath() {
    corners.clear();
    velocity = Vec3(0);
}

void PathFollower::SetAreas(AreaMask mask) {
    if (mask == areas) return;
    areas = mask;
    // Makes the next call treat the mesh as changed, which moves the point to permitted ground and
    // plans again under the new mask.
    seenRevision = -1;
}

float PathFollower::RemainingDistance() const {
    float distance = 0;
    Vec3 from = position;
    for (Vec3 corner : corners) {
        distance += Distance(from, corner);
        from = corner;
    }
    return distance;
}

void PathFollower::Advance(float seconds) {
    // Written this way round, the test also turns away NaN.
    if (!placed || !(seconds > 0)) return;
    FollowMeshChanges();
    const Vec3 before = position;
    float travel = speed * seconds;
    // One step may pass several corners. At speed 16, half a second gives 8 units: a corner 3 away
    // is reached, and the other 5 go into the next leg.
    while (HasPath() && travel > 0) {
        const float distance = Distance(position, corners.front());
        if (distance > travel) {
            position += (corners.front() - position) * (travel / distance);
            break;
        }
        position = corners.front();
        travel -= distance;
        corners.erase(corners.begin());
    }
    if (position != before) TurnTowards(position - before, seconds);
    // On arrival the velocity is zero at once, although this step still moved the point.
    velocity = HasPath() ? (position - before) / seconds : Vec3(0);
}

bool PathFollower::Plan(Vec3 goal) {
    std::optional<NavPath> path = mesh->CalculatePath(position, goal, areas);
    if (!path) return false;
    wantedGoal = goal;
    corners = std::move(path->corners);
    // The first corner is where the path starts. A lone corner is kept, so that `HasPath` holds
    // until the next advance uses it up.
    if (corners.size() > 1) corners.erase(corners.begin());
    return true;
}

void PathFollower::FollowMeshChanges() {
    if (seenRevision == mesh->Revision()) return;
    seenRevision = mesh->Revision();
    position = mesh->SamplePosition(position, kRescueReach, areas).value_or(position);
    if (HasPath() && !Plan(wantedGoal)) ResetPath();
}

void PathFollower::TurnTowards(Vec3 direction, float seconds) {
    // `clamp` needs its lower bound not above the upper, hence no negative speed. 360 degrees per
    // second allow 7.2 degrees in 0.02 seconds.
    const float most = std::max(angularSpeed, 0.0f) * seconds;
    yaw = Repeat(yaw + std::clamp(DeltaAngle(yaw, YawOf(direction)), -most, most), 360);
}

}  // namespace hb
