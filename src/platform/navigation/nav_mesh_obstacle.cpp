/*
 * Keeps one carving in the current mesh equal to the object's footprint, checking every frame and
 * carving anew only when the mesh or the footprint has changed.
 */
#include "platform/navigation/nav_mesh_obstacle.h"

#include "platform/navigation/nav_mesh_surface.h"
#include "platform/scene/bindings.h"

namespace hb {

void NavMeshObstacle::Describe(Bindings& bind) { HB_FIELDS(bind, size, radius, center); }

NavShape NavMeshObstacle::Footprint() const {
    const Vec3 place = object->TransformPoint(center);
    const Vec3 scale = glm::abs(object->WorldScale());
    // A circle cannot stretch unevenly, so the larger of the two scales decides.
    if (radius > 0) return NavShape::Circle({place.x, place.z}, radius * std::max(scale.x, scale.z));
    return NavShape::Box({place.x, place.z}, {size.x * scale.x, size.z * scale.z}, object->Yaw());
}

void NavMeshObstacle::Carve() {
    const std::shared_ptr<NavMesh> current = NavMeshSurface::CurrentMesh();
    if (current == mesh && poseVersion == object->PoseVersion()) return;
    poseVersion = object->PoseVersion();
    NavShape footprint = Footprint();
    // A new pose can leave the footprint as it was, as a purely vertical move does; that must not
    // rebuild tiles.
    if (current == mesh && footprint == carved) return;
    // Has to come before `mesh` changes, because the id belongs to the old mesh.
    Fill();
    mesh = current;
    carved = std::move(footprint);
    if (mesh) id = mesh->AddObstacle(carved);
}

void NavMeshObstacle::Fill() {
    if (mesh) mesh->RemoveObstacle(id);
    mesh.reset();
}

}  // namespace hb
