#pragma once

#include "core/data/match_flags.h"

namespace hb {

class InteractableTank;

/// Acts on the bits that only tanks have and that differ from `previous`: take-over by a bot, full stop, respawn, and
/// being hidden.
void ApplyTankStateEdges(InteractableTank& tank, BitInteractable previous);

/// An enemy that is cloaked or in fog.
bool IsHiddenFromLocalPlayer(const InteractableTank& tank);

}  // namespace hb
