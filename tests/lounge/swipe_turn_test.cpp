/*
 * Checks how a one-finger drag turns a model. Frame feeds a single touch per call, and the
 * SwipeTurn keeps the gesture between calls: it starts idle, is decided once as sideways or
 * vertical, and stays so until the touch ends. Only a sideways gesture turns the model.
 */
#include "lounge/garage/swipe_turn.h"

#include <gmock/gmock.h>

#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"

namespace hb {
namespace {

constexpr float kFrame = 0.1F;

class Turning : public testing::Test {
protected:
    // Drags are measured as a share of the screen's width, so the size is fixed for the expected
    // angles.
    Turning() { Screen::SetSize(540, 960); }

    /// One frame with one finger at this point.
    void Frame(TouchPhase phase, Vec2 at, bool ignored = false) {
        const Touch touch{.position = at, .phase = phase};
        turn.Follow(std::span(&touch, 1), *model, kFrame, ignored);
    }
    // Brings the angle into the signed range, so that 350 degrees reads as -10 and the direction
    // shows in the sign.
    float Yaw() const { return DeltaAngle(0, model->LocalEulerAngles().y); }

    Ref<SceneObject> model = SceneObject::Create("Model");
    SwipeTurn turn;
};

TEST_F(Turning, ASidewaysDragIsDecidedOnItsFirstFrameAndTurnsFromTheNext) {
    Frame(TouchPhase::Began, {300, 500});
    Frame(TouchPhase::Moved, {280, 500});
    EXPECT_EQ(turn.swipeDirection, SwipeDirection::Idle) << "20 pixels are not yet a drag";
    Frame(TouchPhase::Moved, {260, 500});
    EXPECT_EQ(turn.swipeDirection, SwipeDirection::Sideway);
    EXPECT_FLOAT_EQ(Yaw(), 0) << "the frame that decides the gesture does not turn";

    // The turn depends on the distance from the start of the touch, 300 - 246 = 54 pixels, and not
    // on the 14 moved since the last frame.
    Frame(TouchPhase::Moved, {246, 500});
    // 0.1 s with the finger 54 of 540 pixels left of its start.
    EXPECT_NEAR(Yaw(), kFrame * 54.0F / 540 * SwipeTurn::kDegreesPerScreen, 0.01);
    Frame(TouchPhase::Ended, {246, 500});
    EXPECT_EQ(turn.swipeDirection, SwipeDirection::Idle);
    EXPECT_FALSE(turn.touchdown);
}

TEST_F(Turning, AnUpwardDragNeverTurnsUntilANewTouch) {
    Frame(TouchPhase::Began, {300, 500});
    Frame(TouchPhase::Moved, {300, 560});
    EXPECT_EQ(turn.swipeDirection, SwipeDirection::Vertical);
    // Now 150 pixels sideways, far more than a sideways drag needs, but the gesture was already
    // decided as vertical.
    Frame(TouchPhase::Moved, {150, 560});
    Frame(TouchPhase::Moved, {100, 560});
    EXPECT_FLOAT_EQ(Yaw(), 0);
    Frame(TouchPhase::Ended, {100, 560});

    Frame(TouchPhase::Began, {300, 500});
    // This frame decides the direction, so only the next one turns the model.
    Frame(TouchPhase::Moved, {350, 500});
    Frame(TouchPhase::Moved, {360, 500});
    EXPECT_LT(Yaw(), 0) << "a finger right of its start turns the other way";
}

TEST_F(Turning, ATouchThatEndsOverAnIgnoredBandStillEndsTheDrag) {
    Frame(TouchPhase::Began, {300, 500});
    Frame(TouchPhase::Moved, {200, 500});
    ASSERT_EQ(turn.swipeDirection, SwipeDirection::Sideway);
    Frame(TouchPhase::Moved, {200, 40}, true);
    EXPECT_EQ(turn.swipeDirection, SwipeDirection::Sideway) << "a moving finger over the band is only ignored";
    // The end has to count even when ignored. Otherwise the gesture would stay sideways with no
    // finger down.
    Frame(TouchPhase::Ended, {200, 40}, true);
    EXPECT_EQ(turn.swipeDirection, SwipeDirection::Idle);
    EXPECT_FALSE(turn.touchdown);
}

}  // namespace
}  // namespace hb
