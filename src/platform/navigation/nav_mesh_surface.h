#pragma once

#include <memory>

#include "platform/navigation/nav_mesh.h"
#include "platform/scene/component.h"

namespace hb {

/// Makes an arena of a layout file: bakes the mesh that agents, obstacles and `Navigation` use, and gives the ground
/// and the blocks their colliders. Layouts are in world space, so its object belongs at the origin, unturned.
class NavMeshSurface : public Component {
public:
    /// The mesh of the enabled surface; null when there is none.
    static std::shared_ptr<NavMesh> CurrentMesh();

    /// Baked when the component is created. In content it is a resource path.
    NavLayout layout;
    int groundLayer = 0;
    int blockLayer = 2;

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline Ref<NavMeshSurface> current;

    void AddBlockColliders(const NavLayout::Block& block);
    void AddCollider(const NavShape& shape, float bottom, float top, int layer);

    std::shared_ptr<NavMesh> mesh;
};

}  // namespace hb
