#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/texture.h"

namespace hb {

struct DrawVertex {
    Vec3 position{};
    Vec2 uv{};
    /// Premultiplied: see `Pixel::Premultiplied`. With less alpha than that, it adds light.
    Pixel color{255, 255, 255, 255};
    /// 1 drains the colour. It is per vertex so that grey pictures do not break a batch.
    float grey = 0;
};

/// What a run of triangles is drawn with. Each change costs a draw call.
struct DrawState {
    /// Null draws plain colour.
    TexturePtr texture;
    /// Whether solid models in front hide the triangles. Ignored in the overlay.
    bool depthTest = true;

    bool operator==(const DrawState&) const = default;
};

/// Blended, unlit, two-sided triangles, drawn in the order they were added and rebuilt every frame.
class DrawList {
public:
    struct Run {
        DrawState state;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// Applies to the triangles added from now on.
    void SetState(const DrawState& state);
    /// The corners go round the quad, in either direction.
    void AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);
    /// `corners` holds three indices into `points` for each triangle.
    void AddTriangles(std::span<const DrawVertex> points, std::span<const uint32_t> corners);
    /// Forgets the triangles and the state, keeping the memory.
    void Clear();

    const std::vector<DrawVertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<Run>& Runs() const { return runs; }

private:
    void ExtendRun(uint32_t indexCount);

    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;
    DrawState current;
    bool stateChanged = true;
};

}  // namespace hb
