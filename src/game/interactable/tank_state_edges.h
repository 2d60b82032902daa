#pragma once

#include "core/data/match_flags.h"

namespace hb {

class InteractableTank;

/// Acts on the bits that only tanks have and that differ from `previous`: take-over by a bot, full stop, respawn, and
/// being hidden.
void ApplyTankStateEdges(InteractableTank& tank, BitInteractable previous);

}  // namespace hb
