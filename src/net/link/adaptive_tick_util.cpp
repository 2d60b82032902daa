/*
 * Computes Poisson probabilities and turns an average ping into a number of ticks: half the ping
 * is the mean, and the offset is how far the 0.8 quantile lies above it, at least 1.
 */
#include "net/link/adaptive_tick_util.h"

#include <algorithm>
#include <cmath>

#include "platform/async/clock.h"
#include "platform/io/log.h"

namespace hb {
namespace {

// Bounds the quantile search, since rounding can keep the sum just below `p` for good.
constexpr int32_t kHalfTickRing = 32768;
constexpr double kShareOnTime = 0.8;

/// The probability of exactly `k` events. It is formed from logarithms, since e^-lambda alone underflows at high rates.
double PoissonTerm(double lambda, int32_t k) {
    if (lambda <= 0) return k == 0 ? 1 : 0;
    return std::exp(k * std::log(lambda) - lambda - std::lgamma(k + 1.0));
}

}  // namespace

double AdaptiveTickUtil::PoissonCdf(double lambda, int32_t k) {
    double sum = 0;
    for (int32_t i = 0; i <= k; ++i) sum += PoissonTerm(lambda, i);
    return sum;
}

int32_t AdaptiveTickUtil::PoissonQuantile(double lambda, double p) {
    if (p < 0 || p > 1) {
        Log::Error("Passed a value greater than 1 or less than 0 to PoissonQuantile");
        return 0;
    }
    if (p == 1) return INT32_MAX;
    int32_t k = 0;
    double sum = PoissonTerm(lambda, k);
    while (sum < p && k < kHalfTickRing) sum += PoissonTerm(lambda, ++k);
    return k;
}

int32_t AdaptiveTickUtil::TickOffset(float averagePingMs) {
    const double ticksOneWay = averagePingMs * 0.5 / kFixedStepMilliseconds;
    // A mean of 4 ticks has its quantile at 6, since the sum is about 0.785 at 5 and 0.889 at 6,
    // so the offset is 2.
    return static_cast<int32_t>(std::max(1.0, std::ceil(PoissonQuantile(ticksOneWay, kShareOnTime) - ticksOneWay)));
}

}  // namespace hb
