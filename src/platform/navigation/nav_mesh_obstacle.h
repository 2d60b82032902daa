#pragma once

#include <memory>

#include "platform/navigation/nav_mesh.h"
#include "platform/scene/component.h"

namespace hb {

/// Carves its footprint out of the navigation mesh while it is enabled. It follows its object's place, yaw and scale,
/// but each move rebuilds part of the mesh: it is meant for things that stand still.
class NavMeshObstacle : public Component {
public:
    /// A box of this size, whose height does not matter; or a circle when `radius` is above 0.
    Vec3 size{1};
    float radius = 0;
    Vec3 center;

    void Describe(Bindings& bind) override;
    void OnEnable() override { Carve(); }
    void OnLateUpdate() override { Carve(); }
    void OnDisable() override { Fill(); }

private:
    NavShape Footprint() const;
    void Carve();
    void Fill();

    std::shared_ptr<NavMesh> mesh;
    NavMesh::ObstacleId id = 0;
    NavShape carved;
    std::uint32_t poseVersion = 0;
};

}  // namespace hb
