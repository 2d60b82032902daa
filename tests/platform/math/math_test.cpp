/*
 * Applies rotations to known directions or reads them back as angles, with room for rounding, and
 * holds degenerate input to exact results.
 */
#include "platform/math/math.h"

#include <gtest/gtest.h>

#include "platform/math/random.h"

namespace hb {
namespace {

TEST(Math, RotationsFollowTheGamesConventions) {
    EXPECT_LT(Distance(YawRotation(90) * kForward, kRight), 1e-6);
    EXPECT_LT((Euler(30, 0, 0) * kForward).y, 0);
    // Angles come back from 0 up to 360, so -90 returns as 270.
    EXPECT_LT(Distance(EulerAngles(Euler(20, -90, 40)), {20, 270, 40}), 1e-3);
    EXPECT_LT(Distance(EulerAngles(Euler(90, 45, 0)), {90, 45, 0}), 1e-3);
    EXPECT_EQ(EulerAngles(YawRotation(360)).y, 0);
    EXPECT_LT(Distance(LookRotation({-3, 0, 4}) * kForward, {-0.6, 0, 0.8}), 1e-6);
    EXPECT_LT(Distance(LookRotation(-kUp) * kForward, -kUp), 1e-6);
    // 350 to 40 is 50 degrees through zero; 20 of them end at 370, which reads as 10.
    EXPECT_NEAR(EulerAngles(RotateTowards(YawRotation(350), YawRotation(40), 20)).y, 10, 1e-3);
}

TEST(Math, DegenerateInputGivesHarmlessResults) {
    EXPECT_EQ(Normalized(Vec3()), Vec3());
    EXPECT_EQ(LookRotation({}), Quat());
    EXPECT_EQ(Lerp(1.0F, 3.0F, 7), 3);
    EXPECT_EQ(Lerp(1.0F, 3.0F, NAN), 1);
    EXPECT_EQ(TruncateToInt(1e20), INT32_MAX);
    EXPECT_EQ(Random::RangeInt(4, 4), 4);
    EXPECT_EQ(Random::RangeInt(4, 3), 4);
}

}  // namespace
}  // namespace hb
