/*
 * Turns a layout's JSON into shapes and tells whether its blocks hide one point from another. Each
 * raw entry becomes one checked shape, whose turned copies are appended to the layout in file
 * order; for areas, that order decides which one wins. A JsonError on the way is wrapped with the
 * entry's index, then its list's name.
 */
#include "platform/navigation/nav_layout.h"

#include "platform/io/load_record.h"

namespace hb {
namespace {

constexpr float kUsualBlockHeight = 10;

/// One entry of "ground", "blocks" or "areas".
struct Entry {
    std::optional<Vec2> box;
    std::optional<float> circle;
    std::optional<std::vector<Vec2>> polygon;
    Vec2 at;
    float yaw = 0;
    int around = 1;
    float height = kUsualBlockHeight;
    std::string kind;
    int area = 0;
};
HB_RECORD(Entry, box, circle, polygon, at, yaw, around, height, kind, area)

struct LayoutFile {
    float agentRadius = NavLayout().agentRadius;
    std::vector<Entry> ground;
    std::vector<Entry> blocks;
    std::vector<Entry> areas;
};
HB_RECORD(LayoutFile, agentRadius, ground, blocks, areas)

NavShape ShapeOf(const Entry& entry) {
    // The flags add up as integers: none gives 0 and two give 2, so one test catches both
    // mistakes.
    if (entry.box.has_value() + entry.circle.has_value() + entry.polygon.has_value() != 1)
        throw JsonError("expected one of box, circle and polygon");
    if (entry.box) return NavShape::Box(entry.at, *entry.box, entry.yaw);
    if (entry.circle) return NavShape::Circle(entry.at, *entry.circle);
    if (entry.polygon->size() < 3) throw JsonError("a polygon needs three points");
    // The polygon turns about its own origin before it moves to `at`; the other way round, the yaw
    // would swing it around the arena.
    std::vector<Vec2> outline = NavShape::Polygon(*entry.polygon).Turned(entry.yaw).outline;
    for (Vec2& point : outline) point += entry.at;
    return NavShape::Polygon(std::move(outline));
}

/// Calls `add(entry, shape, copy)` for each copy of each entry.
template <class Add>
void ForEachShape(const std::vector<Entry>& entries, std::string_view listName, Add add) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        try {
            const Entry& entry = entries[i];
            const NavShape shape = ShapeOf(entry);
            if (entry.around < 1) throw JsonError("around must be at least 1");
            // Copies turn about the arena's origin: `around` 4 at (10, 0) puts them at (10, 0),
            // (0, -10), (-10, 0) and (0, 10).
            const float turn = 360.0f / static_cast<float>(entry.around);
            for (int copy = 0; copy < entry.around; ++copy)
                add(entry, shape.Turned(turn * static_cast<float>(copy)), copy);
        } catch (const JsonError& error) {
            throw error.Inside(fmt::format("[{}]", i)).Inside(listName);
        }
    }
}

}  // namespace

void FromJson(const Json& json, NavLayout& layout, ReadContext& /*context*/) {
    if (json.IsString()) {
        layout = LoadNamed(json, NavLayout::Load);
        return;
    }
    const auto file = ReadStrict<LayoutFile>(json);
    if (file.ground.empty()) throw JsonError("a layout needs ground");
    if (file.agentRadius < 0) throw JsonError("must not be negative", "agentRadius");
    // A fresh layout empties the lists, which the calls below only append to.
    layout = {.agentRadius = file.agentRadius};
    ForEachShape(file.ground, "ground",
                 [&](const Entry&, const NavShape& shape, int) { layout.ground.push_back(shape); });
    ForEachShape(file.blocks, "blocks", [&](const Entry& entry, const NavShape& shape, int) {
        layout.blocks.push_back({shape, entry.height, entry.kind});
    });
    ForEachShape(file.areas, "areas", [&](const Entry& entry, const NavShape& shape, int copy) {
        // Copy n paints area + n: area 13 with `around` 3 gives 13, 14 and 15, while area 14 fails
        // at copy 2. Subtracting from the count keeps a huge area from overflowing the sum.
        if (entry.area < 0 || entry.area >= kNavAreaCount - copy) throw JsonError("an area is a number from 0 to 15");
        layout.areas.push_back({shape, entry.area + copy});
    });
}

NavLayout NavLayout::Load(std::string_view resourcePath) { return LoadRecord<NavLayout>(resourcePath, kExtension); }

// Walks the line in plan view once per block, ignoring the heights of both points; a pit ends its
// loop at once. With a clearance of 4 it steps 4 ahead. A clearance below `kGrazing` counts as a
// hit, which also keeps every step at 0.05 or more, so that the walk ends.
bool NavLayout::BlocksSight(Vec3 from, Vec3 to) const {
    constexpr float kGrazing = 0.05f;
    const Vec2 start(from.x, from.z);
    const Vec2 line = Vec2(to.x, to.z) - start;
    const Vec2 direction = Normalized(line);
    return std::ranges::any_of(blocks, [&](const Block& block) {
        // Each step goes as far as the block is away, so it can never be jumped.
        for (float along = 0; block.height > 0 && along < Length(line);) {
            const float clearance = block.shape.SignedDistance(start + direction * along);
            if (clearance < kGrazing) return true;
            along += clearance;
        }
        return false;
    });
}

}  // namespace hb
