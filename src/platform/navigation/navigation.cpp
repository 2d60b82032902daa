/*
 * Forwards the static queries to the mesh of the current surface and hooks navigation into the
 * program. Each query asks for the mesh anew and holds a shared pointer to it, so the mesh lives
 * at least until the answer is there.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/scene/component_registry.h"

namespace hb {

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance, AreaMask areas) {
    const std::shared_ptr<NavMesh> mesh = NavMeshSurface::CurrentMesh();
    return mesh ? mesh->SamplePosition(point, maxDistance, areas) : std::nullopt;
}

std::optional<Vec3> Navigation::FindClosestEdge(Vec3 point, AreaMask areas) {
    const std::shared_ptr<NavMesh> mesh = NavMeshSurface::CurrentMesh();
    return mesh ? mesh->FindClosestEdge(point, areas) : std::nullopt;
}

std::optional<NavPath> Navigation::CalculatePath(Vec3 from, Vec3 to, AreaMask areas) {
    const std::shared_ptr<NavMesh> mesh = NavMeshSurface::CurrentMesh();
    return mesh ? mesh->CalculatePath(from, to, areas) : std::nullopt;
}

void InstallNavigation() {
    static bool installed = false;
    // The flag is set before anything is registered, so a second call returns here and
    // `AdvanceAll` is not subscribed twice in a frame.
    if (std::exchange(installed, true)) return;
    ComponentRegistry::Add<NavMeshSurface, NavMeshObstacle, NavMeshAgent>();
    FrameLoop::Subscribe(FramePhase::Navigation, &NavMeshAgent::AdvanceAll);
}

}  // namespace hb
