#pragma once

#include <span>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl/framebuffer.h"
#include "platform/render/gl/program.h"
#include "platform/render/light.h"
#include "platform/render/mesh_draw.h"
#include "platform/render/region.h"
#include "platform/render/rendering.h"

namespace hb::gl {

/// Where a pass draws.
struct Target {
    /// 0 is the window.
    unsigned framebuffer = 0;
    /// The size that viewports are given in.
    Vec2 size{};
    /// Pixels of the framebuffer for each of those.
    Vec2 scale{1, 1};
    /// Render textures are drawn upside down, so that their first row is the top as in any other texture.
    bool flipped = false;
    /// Whether there is time to spare for smooth edges and soft shadows.
    bool fine = false;
};

struct Shadows {
    const Framebuffer* map = nullptr;
    /// From world space to the map's coordinates and depth.
    Mat4 matrix{1};
    float texelSize = 0;
};

/// Everything that is the same for all the draws of one camera.
struct Pass {
    Target target;
    Region viewport{};
    Mat4 viewProjection{1};
    Vec3 eye{};
    Lighting lighting;
    Shadows shadows;
};

/// Issues the draw calls.
class Painter {
public:
    /// Clears the pass's viewport: its depth, and its colour when one is given.
    void Begin(const Pass& pass, const Color* background);
    /// Neighbours that share a mesh and a compatible material become one call.
    void DrawMeshes(std::span<const MeshDraw> draws);
    void DrawDepth(std::span<const MeshDraw> draws);
    void DrawTriangles(const DrawList& list, bool allowDepthTest = true);
    /// Covers the window with `picture`; `strengths` are those of grey, shake, arcade and hexagon.
    void DrawFiltered(const Framebuffer& picture, Vec4 strengths);

    /// The clock of animated shaders, in seconds.
    float time = 0;
    RenderStats stats;

private:
    struct Instance {
        Vec4 rows[3];
        Material::Surface surface;
    };

    void UploadInstances(std::span<const MeshDraw> draws);
    const Program& UseMaterial(const Material& material);
    void DrawInstances(const MeshDraw& draw, size_t first, size_t count, bool positionsOnly = false);
    void Count(size_t triangles);

    Pass pass;
    ProgramCache programs;
    /// The program that holds this pass's uniforms and is in use, if any.
    const Program* current = nullptr;
    std::vector<Instance> instances;
    DeviceObject instanceBuffer;
    DeviceObject listArray{DeviceObject::Kind::VertexArray};
    DeviceObject listVertices;
    DeviceObject listIndices;
    DeviceObject emptyArray{DeviceObject::Kind::VertexArray};
};

}  // namespace hb::gl
