#pragma once

#include <DetourNavMesh.h>

#include <map>
#include <set>

#include "platform/navigation/nav_grid.h"

namespace hb {

/// Keeps a Detour mesh in step with a grid and its obstacles, rebuilding only the tiles that a change touches.
/// Private to this folder.
class NavTiles {
public:
    explicit NavTiles(const NavLayout& layout);

    int AddObstacle(const NavShape& shape);
    void RemoveObstacle(int id);
    void RebuildStaleTiles();

    const dtNavMesh& Mesh() const { return mesh; }
    const NavGrid& Grid() const { return grid; }
    int Revision() const { return revision; }

private:
    void MarkStale(NavGrid::Range range);
    void BuildTile(int tileX, int tileZ);

    NavGrid grid;
    dtNavMesh mesh;
    std::map<int, NavShape> obstacles;
    std::set<std::pair<int, int>> staleTiles;
    int revision = 0;
};

}  // namespace hb
