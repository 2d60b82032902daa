#pragma once

#include "platform/render/gl/painter.h"
#include "platform/render/renderer.h"

namespace hb {
class Camera;
}

namespace hb::gl {

/// Draws what one camera sees: shadows, solid meshes, then blended things in their order.
class CameraPass {
public:
    explicit CameraPass(Painter& painter) : painter(painter) {}

    void Draw(Camera& camera, const Target& target);

private:
    struct Item {
        const Renderer* renderer;
        Bounds bounds;
    };

    void Gather(const Camera& camera, const Frustum& frustum);
    Shadows DrawShadows(const Camera& camera, const Lighting& lighting);
    void DrawSolids();
    void DrawBlended(std::span<const Item> items, const Viewpoint& viewpoint);
    void DrawExtras(Camera& camera, const Viewpoint& viewpoint);

    Painter& painter;
    std::optional<Framebuffer> shadowMap;
    // These are members only to keep their memory from frame to frame.
    std::vector<Item> onLayers;
    std::vector<Item> visible;
    std::vector<MeshDraw> draws;
    DrawList triangles;
};

}  // namespace hb::gl
