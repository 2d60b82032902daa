#pragma once

#include "core/data/data_catalogue.h"
#include "core/signals/stop_light.h"

namespace hb {

// TODO(feature): everything but the lounge choice.
/// A tank's skin.
class Appearance {
public:
    /// The skin chosen in the lounge, and the same packed.
    static inline DataSkin mySkin;
    static inline uint32_t mySkinPacked = 0;
    /// Set once the lounge tank has been chosen.
    static inline StopLight<> signal;
};

}  // namespace hb
