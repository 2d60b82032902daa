/*
 * Keeps a Detour mesh made of square tiles in step with a grid of cells. Adding or removing an
 * obstacle changes the grid at once but only notes the touched tiles in `staleTiles`; the polygons
 * stay as they were until `RebuildStaleTiles` runs. A tile is built from the grid alone, so the
 * grid must be up to date before its tiles are rebuilt. The constructor takes the same way, with
 * the whole grid marked as stale.
 */
#include "platform/navigation/nav_tiles.h"

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace hb {
namespace {

constexpr int kTileCells = 96;
constexpr float kTileSize = kTileCells * NavGrid::kCellSize;
// Detour's default 32-bit polygon reference holds a tile number, a polygon number and a salt of at
// least 10 bits. 1024 polygons take 10 bits, which leaves 12 for tiles, so `init` refuses a grid
// of more than 4096 tiles. Raising this number lowers that limit.
constexpr int kMostPolygonsInTile = 1024;
/// How far, in cells, an outline may stray from the cells that it stands for.
constexpr float kOutlineError = 1.1f;
/// The four neighbours of a cell, in the order of Detour's connection bits.
constexpr std::array<glm::ivec2, 4> kNeighbours{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
constexpr int kPortalShift = 4;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("A tile of the navigation mesh could not be built");
}

/// One tile's cells in the form that Detour traces polygons from.
struct TileCells {
    // Reads one cell beyond the tile on each side, at the grid's rim even coordinates such as -1,
    // to learn where a walkable way leads on into the next tile. Heights and regions stay zero
    // here: the ground is flat, and Detour fills in the regions.
    TileCells(const NavGrid& grid, glm::ivec2 first) {
        header.width = header.height = kTileCells;
        for (int z = 0; z < kTileCells; ++z) {
            for (int x = 0; x < kTileCells; ++x) {
                const int index = z * kTileCells + x;
                areas[index] = grid.At(first.x + x, first.y + z);
                if (areas[index] == NavGrid::kBlocked) continue;
                for (int side = 0; side < 4; ++side) {
                    const glm::ivec2 next = glm::ivec2(x, z) + kNeighbours[side];
                    if (grid.At(first.x + next.x, first.y + next.y) == NavGrid::kBlocked) continue;
                    const bool inTile = next.x >= 0 && next.y >= 0 && next.x < kTileCells && next.y < kTileCells;
                    // The low four bits link cells within the tile, the high four mark portals to
                    // the next one. For x = 95 and side 2 the neighbour has x = 96, outside the
                    // tile, so bit 6 is set and not bit 2.
                    connections[index] |= 1 << (inTile ? side : side + kPortalShift);
                }
            }
        }
    }

    // The layer only points into this object, which must stay in place as long as the layer is
    // used.
    dtTileCacheLayer Layer() { return {&header, 0, heights.data(), areas.data(), connections.data(), regions.data()}; }

    dtTileCacheLayerHeader header{};
    std::array<unsigned char, kTileCells * kTileCells> heights{}, areas{}, connections{}, regions{};
};

}  // namespace

NavTiles::NavTiles(const NavLayout& layout) : grid(layout) {
    MarkStale({{0, 0}, grid.Size()});
    dtNavMeshParams params{};
    params.orig[0] = grid.Origin().x;
    params.orig[2] = grid.Origin().y;
    params.tileWidth = params.tileHeight = kTileSize;
    // Right after the whole grid was marked, the set holds each tile once, so its size is the
    // number of tiles. This must be read before the rebuild empties the set.
    params.maxTiles = static_cast<int>(staleTiles.size());
    params.maxPolys = kMostPolygonsInTile;
    Require(dtStatusSucceed(mesh.init(&params)));
    RebuildStaleTiles();
}

int NavTiles::AddObstacle(const NavShape& shape) {
    // Removals raise the revision too, so an id is not given out twice. The first is 1.
    const int id = ++revision;
    obstacles.emplace(id, shape);
    grid.Carve(shape, grid.Reach(shape));
    MarkStale(grid.Reach(shape));
    return id;
}

void NavTiles::RemoveObstacle(int id) {
    const auto removed = obstacles.extract(id);
    // An unknown or already removed id changes nothing, not even the revision.
    if (!removed) return;
    ++revision;
    const NavGrid::Range range = grid.Reach(removed.mapped());
    grid.Restore(range);
    // Restoring also opens cells that a remaining obstacle covers, so the others are carved again,
    // within this range only.
    for (const auto& [otherId, other] : obstacles) grid.Carve(other, range);
    MarkStale(range);
}

void NavTiles::MarkStale(NavGrid::Range range) {
    // One cell more on every side, because a tile's portals depend on the cells just beyond it.
    const glm::ivec2 first = glm::max(range.min - 1, 0) / kTileCells;
    // `range.max` already lies one past the last changed cell, so only the lower end is widened. A
    // change to cells 96 to 99 gives 95 / 96 = 0 and 100 / 96 = 1: tile 0 is rebuilt as well, for
    // its portals.
    const glm::ivec2 last = glm::min(range.max, grid.Size() - 1) / kTileCells;
    for (int z = first.y; z <= last.y; ++z)
        for (int x = first.x; x <= last.x; ++x) staleTiles.emplace(x, z);
}

void NavTiles::RebuildStaleTiles() {
    // Being a set, it builds a tile once however many changes have touched it.
    while (!staleTiles.empty()) {
        const auto [x, z] = staleTiles.extract(staleTiles.begin()).value();
        BuildTile(x, z);
    }
}

void NavTiles::BuildTile(int tileX, int tileZ) {
    // Detour refuses a second tile in the same place, so the old one goes first. On the first
    // build there is none, and the failed removal does no harm.
    mesh.removeTile(mesh.getTileRefAt(tileX, tileZ, 0), nullptr, nullptr);

    TileCells cells(grid, glm::ivec2(tileX, tileZ) * kTileCells);
    dtTileCacheLayer layer = cells.Layer();
    // Declared before the contours and polygons, because their deleters still use it when they
    // run.
    dtTileCacheAlloc allocator;
    const auto freeContours = [&](dtTileCacheContourSet* set) { dtFreeTileCacheContourSet(&allocator, set); };
    const auto freePolygons = [&](dtTileCachePolyMesh* set) { dtFreeTileCachePolyMesh(&allocator, set); };
    const std::unique_ptr<dtTileCacheContourSet, decltype(freeContours)> contours(
        dtAllocTileCacheContourSet(&allocator), freeContours);
    const std::unique_ptr<dtTileCachePolyMesh, decltype(freePolygons)> polygons(dtAllocTileCachePolyMesh(&allocator),
                                                                                freePolygons);
    Require(dtStatusSucceed(dtBuildTileCacheRegions(&allocator, layer, 1)));
    // Without a walkable region there is nothing to add, and the place stays without a tile.
    if (layer.regCount == 0) return;
    Require(dtStatusSucceed(dtBuildTileCacheContours(&allocator, layer, 1, kOutlineError, *contours)));
    Require(dtStatusSucceed(dtBuildTileCachePolyMesh(&allocator, *contours, *polygons)));
    if (polygons->npolys == 0) return;

    // Queries filter by flags, so each area becomes the flag of its number.
    for (int i = 0; i < polygons->npolys; ++i)
        polygons->flags[i] = static_cast<unsigned short>(1 << (polygons->areas[i] - 1));

    const Vec2 corner = grid.Origin() + Vec2(tileX, tileZ) * kTileSize;
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = params.walkableClimb = 1;
    params.tileX = tileX;
    params.tileY = tileZ;
    params.cs = params.ch = NavGrid::kCellSize;
    params.bmin[0] = corner.x;
    params.bmin[2] = corner.y;
    params.bmax[0] = corner.x + kTileSize;
    params.bmax[1] = 1;
    params.bmax[2] = corner.y + kTileSize;

    unsigned char* data = nullptr;
    int dataSize = 0;
    Require(dtCreateNavMeshData(&params, &data, &dataSize));
    // With this flag the mesh owns the data once it has accepted the tile. After a failure the
    // data is still ours, so it is freed before `Require` throws.
    const bool added = dtStatusSucceed(mesh.addTile(data, dataSize, DT_TILE_FREE_DATA, 0, nullptr));
    if (!added) dtFree(data);
    Require(added);
}

}  // namespace hb
