#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): everything but the tier list.
/// A tank in a match.
class InteractableTank : public Component {
public:
    /// One tier per ability; element 7 is the tank's level.
    std::vector<uint8_t> abilityTier;
};

}  // namespace hb
