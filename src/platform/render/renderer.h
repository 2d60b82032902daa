#pragma once

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/mesh_draw.h"
#include "platform/scene/component.h"

namespace hb {

/// Something that cameras draw, on its object's layer, while it is enabled.
class Renderer : public Component {
public:
    /// Blended things with a greater order are drawn later; world-space canvases come between 0 and 1.
    int order = 0;
    bool castShadows = true;
    /// Raised when the first camera begins to see the renderer, and when the last one stops.
    Event<bool> visibilityChanged;

    /// The material, for changing it: one that came from content is first replaced by a private copy.
    const MaterialPtr& GetMaterial();
    /// The material as it is, never null.
    const MaterialPtr& SharedMaterial() const { return material; }
    /// Null gives the default material.
    void SetMaterial(MaterialPtr value) { material = value ? std::move(value) : Material::Default(); }

    /// Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    /// A renderer draws meshes, or unlit triangles that are batched with those of other renderers.
    virtual void AddMeshes(std::vector<MeshDraw>& /*draws*/) const {}
    virtual void AddTriangles(const Viewpoint& /*viewpoint*/, DrawList& /*list*/) const {}

    /// Whether it draws opaque meshes with the lit shader; only those cast and receive shadows.
    virtual bool IsLitSolid() const { return false; }

    /// Raises the visibility notices of all renderers.
    static void UpdateVisibility();

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetVisible(bool value);

    MaterialPtr material = Material::Default();
    bool visible = false;
};

}  // namespace hb
