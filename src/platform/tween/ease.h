#pragma once

namespace hb {

/// How a tween's value follows its time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    OutQuad,
    /// Overshoots the end value a little and settles on it.
    OutBack,
    /// Springs towards the end value and swings back to rest on the start value.
    Punch,
};

/// The weight of the end value at `progress` (0 to 1).
float Evaluate(Ease ease, float progress);

}  // namespace hb
