/*
 * Runs tweens on a fresh target over simulated time and checks where values end up, and whether
 * the completion callback, counted by the fixture, was called. The cases cover normal ends,
 * destroyed targets, competing and interrupted tweens, loops and cancelling.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace hb {
namespace {

struct TweenTest : testing::Test {
    TweenTest() { InstallTweens(); }

    Ref<SceneObject> target = SceneObject::Create("Target");
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, ReachesItsEndExactlyAndCompletesOnce) {
    const TweenId id = Tween::MoveLocal(target, {10, 0, 0}, 0.3f).OnComplete(target, count).Id();
    EXPECT_GT(id, 3);
    RunFor(150);
    EXPECT_NEAR(target->LocalPosition().x, 5, 0.01f);
    EXPECT_TRUE(Tween::IsRunning(id));
    RunFor(500);
    EXPECT_EQ(target->LocalPosition().x, 10);
    EXPECT_FALSE(Tween::IsRunning(id));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsWithItsTargetWithoutCompleting) {
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    const LogCapture log;
    // The callback belongs to an owner that stays alive, so a count of 0 is due to the target's
    // end alone.
    const TweenId id = Tween::Scale(target, 2, 0.1f).OnComplete(owner, count).Id();
    target->Destroy();
    RunFor(300);
    EXPECT_FALSE(Tween::IsRunning(id));
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(TweenTest, AShortFadeWinsOverAnEarlierLongOne) {
    const Ref<CanvasGroup> group = target->AddComponent<CanvasGroup>();
    group->alpha = 0;
    Tween::Alpha(group, 1, 0.33f).OnComplete(target, count);
    RunFor(60);
    // Left running, the first fade would bring alpha back to 1 at 0.33 seconds and count a
    // completion.
    Tween::Alpha(group, 0, 0.09f);
    RunFor(500);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, PunchesComeBackToRestEvenWhenInterrupted) {
    for (int punch = 0; punch < 3; ++punch) {
        Tween::Scale(target, 1.7f, 1).SetEase(Ease::Punch);
        RunFor(105);
        EXPECT_NEAR(target->LocalScale().x, 1.7f, 0.02f);
    }
    RunFor(1000);
    // The later punches began with the scale near 1.7. Had they taken that as rest, the target
    // would end at 1.7 instead of 1.
    EXPECT_EQ(target->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, PingPongFollowsScaledTimeUntilCancelled) {
    float value = -1;
    const TweenId id = Tween::Value(target, 1, 0, 0.3f, [&](float now) { value = now; }).SetLoop(Loop::PingPong).Id();
    RunFor(375);
    // 0.3 seconds down to 0, then 0.075 back up: 0.075 / 0.3 = 0.25.
    EXPECT_NEAR(value, 0.25f, 0.01f);
    Time::SetScale(0);
    RunFor(90);
    Time::SetScale(1);
    Tween::Cancel(id);
    RunFor(90);
    EXPECT_NEAR(value, 0.25f, 0.01f);
}

}  // namespace
}  // namespace hb
