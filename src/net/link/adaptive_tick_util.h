#pragma once

#include <cstdint>

namespace hb {

/// Sizes the tick offset by treating the ticks that a packet is under way as a Poisson variable.
struct AdaptiveTickUtil {
    /// The probability of at most `k` events at the rate `lambda`.
    static double PoissonCdf(double lambda, int32_t k);
    /// The smallest `k` whose `PoissonCdf` reaches `p`, or half the tick ring if that is less.
    static int32_t PoissonQuantile(double lambda, double p);
    /// How many ticks to run behind the server, so that four commands in five arrive before their frame.
    static int32_t TickOffset(float averagePingMs);
};

}  // namespace hb
