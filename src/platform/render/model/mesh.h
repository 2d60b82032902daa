#pragma once

#include <functional>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/bounds.h"
#include "platform/render/device_object.h"

namespace hb {

class Json;
struct ReadContext;

/// Which of its material's colours a vertex is painted with.
enum class PaintSlot : uint8_t { None, Slot0, Slot1, Slot2, Slot3, Team, Emissive };

struct MeshVertex {
    Vec3 position{};
    Vec3 normal{};
    Pixel color;
    Vec2 uv{};
    PaintSlot slot = PaintSlot::None;
    /// 255 shines by itself.
    uint8_t glow = 0;
    uint8_t bevel = 0;
    uint8_t padding = 0;
};

/// Triangles that never change, clockwise from outside. Renderers that share a mesh are drawn together.
/// A mesh made with `remake` keeps its vertices in memory only until they have reached the device, and builds them
/// again when they are asked for, or when the window that held them has closed.
class Mesh {
public:
    using Remake = std::function<std::shared_ptr<const Mesh>()>;

    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, Remake remake = nullptr);

    const std::vector<MeshVertex>& Vertices() const;
    const std::vector<uint32_t>& Indices() const;
    std::size_t IndexCount() const { return indexCount; }
    const Bounds& LocalBounds() const { return bounds; }

    /// For the renderer: uploads the mesh when needed and binds its vertex array.
    /// The index buffer holds the triangles twice: as they are, then with coinciding vertices merged, which leaves a
    /// quarter of the vertices to a pass that needs positions only.
    void Bind() const;

private:
    /// Gets the vertices back in memory, when they have been let go.
    void Restore() const;

    mutable std::vector<MeshVertex> vertices;
    mutable std::vector<uint32_t> indices;
    std::size_t indexCount = 0;
    Remake remake;
    Bounds bounds;
    mutable DeviceObject vertexArray;
    mutable DeviceObject vertexBuffer;
    mutable DeviceObject indexBuffer;
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// Builds a list of shapes (docs/rendering.md). Equal lists give the same mesh.
void FromJson(const Json& json, MeshPtr& mesh, ReadContext& context);

}  // namespace hb
