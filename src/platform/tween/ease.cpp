/*
 * Turns a tween's progress into the weight of its end value. `Evaluate` settles both ends itself,
 * so the curves only shape what lies between.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace hb {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

float OutBack(float progress) {
    constexpr float kOvershoot = 1.7f;
    const float left = progress - 1;
    // With `left` running from -1 to 0 this starts at 0 and ends at 1, passing it on the way:
    // progress 0.6 gives about 1.1.
    return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

/// A quick rise to the full weight, then a swing that dies away.
float Punch(float progress) {
    constexpr float kRise = 0.11f;
    constexpr float kHalfSwings = 3.5f;
    // The sine reaches 1 where the cosine below starts at 1, so the two parts join without a jump.
    if (progress < kRise) return std::sin(progress / kRise * kHalfTurn / 2);
    const float fall = (progress - kRise) / (1 - kRise);
    return std::cos(fall * kHalfSwings * kHalfTurn) * std::pow(1 - fall, 4.0f);
}

}  // namespace

float Evaluate(Ease ease, float progress) {
    if (progress <= 0) return 0;
    // Exact end weights leave no rounding error in the final value; a punch finishes on its start
    // value.
    if (progress >= 1) return ease == Ease::Punch ? 0 : 1;
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::InSine: return 1 - std::cos(progress * kHalfTurn / 2);
        case Ease::OutSine: return std::sin(progress * kHalfTurn / 2);
        case Ease::InOutSine: return (1 - std::cos(progress * kHalfTurn)) / 2;
        case Ease::OutQuad: return progress * (2 - progress);
        case Ease::OutBack: return OutBack(progress);
        case Ease::Punch: return Punch(progress);
    }
    return progress;
}

}  // namespace hb
