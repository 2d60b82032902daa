#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/navigation/nav_shape.h"

namespace hb {

class Json;
struct ReadContext;

/// A set of navigation areas: bit n stands for area n. Plain ground is area 0.
using AreaMask = std::int32_t;
inline constexpr AreaMask kAllAreas = -1;
inline constexpr int kNavAreaCount = 16;

/// The plan of an arena as the client and the game server both see it. All ground lies at height 0.
struct NavLayout {
    struct Block {
        NavShape shape;
        float height = 0;  ///< At 0 it is a pit: it stops driving, but not shots or sight.
        std::string kind;  ///< Free for whoever dresses the arena.
    };
    struct Area {
        NavShape shape;
        int area = 0;
    };

    static constexpr std::string_view kExtension = ".layout.json";

    /// Reads `content/<resourcePath>.layout.json` (docs/physics.md). Throws on a mistake, naming its place.
    static NavLayout Load(std::string_view resourcePath);

    /// Whether a block with a height stands between two points.
    bool BlocksSight(Vec3 from, Vec3 to) const;

    float agentRadius = 2.5f;  ///< How far the mesh keeps from edges, blocks and obstacles.
    std::vector<NavShape> ground;
    std::vector<Block> blocks;
    std::vector<Area> areas;  ///< A later one paints over an earlier one.
};

/// Reads a layout written in place, or the resource path of one.
void FromJson(const Json& json, NavLayout& layout, ReadContext& context);

}  // namespace hb
