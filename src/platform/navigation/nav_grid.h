#pragma once

#include <cstdint>
#include <vector>

#include "platform/navigation/nav_layout.h"

namespace hb {

/// A layout painted into square cells: the raw material of the mesh's tiles.
class NavGrid {
public:
    static constexpr float kCellSize = 0.5f;
    /// A cell holds this, or else its area plus one.
    static constexpr std::uint8_t kBlocked = 0;

    /// Cells from `min` up to but excluding `max`.
    struct Range {
        glm::ivec2 min;
        glm::ivec2 max;
    };

    explicit NavGrid(const NavLayout& layout);

    /// The cells that an obstacle of this shape can block.
    Range Reach(const NavShape& shape) const;
    /// Blocks the cells of `range` in which an agent would touch the shape.
    void Carve(const NavShape& shape, Range range);
    /// Takes every carving out of `range`.
    void Restore(Range range);

    std::uint8_t At(int x, int z) const {
        return x < 0 || z < 0 || x >= size.x || z >= size.y ? kBlocked : cells[Index(x, z)];
    }
    Vec2 Origin() const { return origin; }
    glm::ivec2 Size() const { return size; }

private:
    std::size_t Index(int x, int z) const { return static_cast<std::size_t>(z) * size.x + x; }
    template <class Visit>
    void ForEachCell(Range range, Visit visit);
    void KeepClearOfEdges();

    float agentRadius;
    Vec2 origin{0};
    glm::ivec2 size{0};
    std::vector<std::uint8_t> cells;
    std::vector<std::uint8_t> uncarved;
};

}  // namespace hb
