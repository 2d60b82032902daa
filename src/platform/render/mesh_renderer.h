#pragma once

#include "platform/render/renderer.h"

namespace hb {

/// Draws one mesh, which content gives as a list of `shapes`.
class MeshRenderer : public Renderer {
public:
    MeshPtr mesh;

    Bounds WorldBounds() const override;
    void AddMeshes(std::vector<MeshDraw>& draws) const override;
    bool IsLitSolid() const override { return mesh && SharedMaterial()->IsLitSolid(); }
    void Describe(Bindings& bind) override;
};

}  // namespace hb
