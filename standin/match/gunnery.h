#pragma once

#include "standin/match/world.h"

namespace hb::standin {

/// Fires every turret, tower and base beam that is due. Clients pick turret targets by the same rule and only show
/// the shells; what they hit is decided here.
void StepGunnery(World& world);

/// What a shot from `from` at `target` hits first: the target, an enemy structure in the way, or nothing when scenery
/// stops it.
Unit* FirstInLine(World& world, const Unit& shooter, Vec3 from, Unit& target);

}  // namespace hb::standin
