#pragma once

#include "standin/match/world.h"

namespace hb::standin {

/// Plays a tank that has no player: fights the enemy tanks it meets, and otherwise besieges the next team's base.
/// `eagerness` is the chance, at each decision, that it uses an ability it has a use for.
void StepScriptedDriver(World& world, Tank& tank, float eagerness);

}  // namespace hb::standin
