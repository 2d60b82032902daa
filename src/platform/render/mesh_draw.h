#pragma once

#include "platform/render/material.h"
#include "platform/render/model/mesh.h"

namespace hb {

/// One copy of a mesh, for one pass. The renderer that submits it keeps the mesh and material alive.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 transform{1};
    /// Multiplies the material's tint.
    Pixel tint{255, 255, 255, 255};
};

/// Where a camera stands, for things that turn to face it.
struct Viewpoint {
    Vec3 position{};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
};

}  // namespace hb
