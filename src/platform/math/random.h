#pragma once

#include <cstdint>

#include "platform/math/math.h"

namespace hb {

/// The game's one source of chance. It starts from a fresh seed; tests set their own. Main thread only.
class Random {
public:
    static void Seed(std::uint32_t seed);

    /// Uniform in [0, 1].
    static float Value();
    /// Uniform between the two bounds, both included, in either order.
    static float Range(float from, float to);
    /// Uniform from `from` up to but excluding `to`; an empty range gives `from`, a reversed one counts down.
    static int RangeInt(int from, int to);
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
    static Vec3 OnUnitSphere();
};

}  // namespace hb
