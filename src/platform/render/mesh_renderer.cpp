/*
 * Gives the drawing code a mesh's world bounds and one draw at its object's current place, or
 * empty bounds and no draw without a mesh.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/cached_field.h"

namespace hb {

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(object->WorldMatrix()) : Bounds{};
}

void MeshRenderer::AddMeshes(std::vector<MeshDraw>& draws) const {
    if (mesh) draws.push_back({mesh.get(), SharedMaterial().get(), object->WorldMatrix()});
}

void MeshRenderer::Describe(Bindings& bind) {
    Renderer::Describe(bind);
    CachedField(bind, "shapes", mesh);
}

}  // namespace hb
