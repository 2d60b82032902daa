/*
 * Builds a grid of walkable cells from a layout and lets parts of it be blocked and reopened. The
 * constructor paints the ground, trims its edges, cuts out the blocks and labels the areas, in
 * that order, since the later steps skip blocked cells. Carve() then changes the live cells, and
 * Restore() copies them back from the snapshot taken at the end.
 */
#include "platform/navigation/nav_grid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hb {
namespace {

constexpr std::uint8_t kPlainGround = 1;
constexpr float kLargestSide = 2000;

}  // namespace

template <class Visit>
void NavGrid::ForEachCell(Range range, Visit visit) {
    for (int z = range.min.y; z < range.max.y; ++z)
        for (int x = range.min.x; x < range.max.x; ++x)
            visit(cells[Index(x, z)], origin + (Vec2(x, z) + 0.5f) * kCellSize);
}

NavGrid::NavGrid(const NavLayout& layout) : agentRadius(layout.agentRadius) {
    if (layout.ground.empty()) throw std::invalid_argument("A navigation layout needs ground");
    Vec2 min = layout.ground.front().Min();
    Vec2 max = min;
    for (const NavShape& shape : layout.ground) {
        min = glm::min(min, shape.Min());
        max = glm::max(max, shape.Max());
    }
    // Written as a negated test so that a NaN extent is refused too.
    if (!(max.x - min.x <= kLargestSide && max.y - min.y <= kLargestSide))
        throw std::invalid_argument("The ground of a navigation layout is too large");

    // A rim of blocked cells gives the ground an edge on every side.
    origin = glm::floor(min) - kCellSize;
    size = glm::ivec2(glm::ceil((max - origin) / kCellSize)) + 1;
    cells.assign(Index(0, size.y), kBlocked);

    for (const NavShape& shape : layout.ground) {
        ForEachCell(Reach(shape), [&](std::uint8_t& cell, Vec2 point) {
            if (cell == kBlocked && shape.Contains(point)) cell = kPlainGround;
        });
    }
    KeepClearOfEdges();
    for (const NavLayout::Block& block : layout.blocks) Carve(block.shape, Reach(block.shape));
    for (const NavLayout::Area& area : layout.areas) {
        ForEachCell(Reach(area.shape), [&](std::uint8_t& cell, Vec2 point) {
            // Stored one higher, so area 0 equals plain ground. Where areas overlap, the last one
            // wins.
            if (cell != kBlocked && area.shape.Contains(point)) cell = static_cast<std::uint8_t>(area.area + 1);
        });
    }
    // Taken after the blocks are cut, so Restore() never reopens them.
    uncarved = cells;
}

// Works on the painted cells rather than on each shape, so that pieces of ground that meet leave no seam.
void NavGrid::KeepClearOfEdges() {
    // Collected in full before carving: cells blocked during the scan would count as rim
    // themselves and eat further into the ground.
    std::vector<Vec2> rim;
    for (int z = 0; z < size.y; ++z) {
        for (int x = 0; x < size.x; ++x) {
            if (At(x, z) == kBlocked && (At(x - 1, z) | At(x + 1, z) | At(x, z - 1) | At(x, z + 1)) != kBlocked)
                rim.push_back(origin + (Vec2(x, z) + 0.5f) * kCellSize);
        }
    }
    for (Vec2 point : rim) {
        const NavShape cell = NavShape::Circle(point, kCellSize / 2);
        Carve(cell, Reach(cell));
    }
}

NavGrid::Range NavGrid::Reach(const NavShape& shape) const {
    const auto toCell = [&](Vec2 point, float slack) {
        // Clamped before the conversion, so a shape far off the grid gives an empty range. The
        // upper end is exclusive, hence its slack of 1: 4.3 becomes 4 as minimum and 5 as maximum.
        return glm::ivec2(glm::clamp((point - origin) / kCellSize + slack, Vec2(0), Vec2(size)));
    };
    return {toCell(shape.Min() - agentRadius, 0), toCell(shape.Max() + agentRadius, 1)};
}

void NavGrid::Carve(const NavShape& shape, Range range) {
    const Range reach = Reach(shape);
    // Only cells in both ranges change; ranges that do not meet leave the loops nothing to visit.
    ForEachCell({glm::max(range.min, reach.min), glm::min(range.max, reach.max)}, [&](std::uint8_t& cell, Vec2 point) {
        if (cell != kBlocked && shape.SignedDistance(point) < agentRadius) cell = kBlocked;
    });
}

// Undoes every carve within the range, so those still wanted there must be carved again, for which
// Carve() accepts the same range.
void NavGrid::Restore(Range range) {
    for (int z = range.min.y; z < range.max.y; ++z)
        for (int x = range.min.x; x < range.max.x; ++x) cells[Index(x, z)] = uncarved[Index(x, z)];
}

}  // namespace hb
