#pragma once

#include "platform/math/math.h"

namespace hb {

class InteractableTank;

/// Forgets where the tank was driving to.
void DropPath(const InteractableTank& tank);
/// Shows or hides the streaks behind the tank.
void SpeedTrails(const InteractableTank& tank, bool on);
/// Moves the tank a step toward the point, the step a share `rate` × frame time of what is left. True when it is
/// within a unit of the point on the ground, or cannot move.
bool TravelToward(InteractableTank& tank, Vec3 point, float rate);

}  // namespace hb
