#pragma once

#include "platform/navigation/nav_mesh.h"

namespace hb {

/// The queries of `NavMesh`, put to the loaded arena. Without one they find nothing.
class Navigation {
public:
    static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, AreaMask areas = kAllAreas);
    static std::optional<Vec3> FindClosestEdge(Vec3 point, AreaMask areas = kAllAreas);
    static std::optional<NavPath> CalculatePath(Vec3 from, Vec3 to, AreaMask areas = kAllAreas);
};

/// Registers the components and joins the frame. Calling it again does nothing.
void InstallNavigation();

}  // namespace hb
