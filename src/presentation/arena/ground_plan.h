#pragma once

#include <vector>

#include "platform/navigation/nav_shape.h"
#include "platform/render/model/mesh.h"

namespace hb {

/// A straight stretch of the ground's rim. Going along it, the ground lies to the right.
struct RimStretch {
    Vec3 from;
    Vec3 to;
};

/// The ground as one flat mesh, whose texture coordinates are world units.
MeshPtr BuildFloor(const std::vector<NavShape>& ground);
/// The outline of all the pieces together: what lies inside another piece is left out.
std::vector<RimStretch> TraceRim(const std::vector<NavShape>& ground);

}  // namespace hb
