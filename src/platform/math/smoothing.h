#pragma once

#include <cmath>

namespace hb {

/// The weight of a blend that closes in on its goal at the same pace whatever the frame rate. `rate` is per second.
inline float SmoothingWeight(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace hb
