/*
 * Drives the input system as a platform would and checks what a frame shows. InputFeed takes raw
 * events and queues them, NextFrame starts a frame that takes in as many as may be shown together,
 * and Input then answers for that frame alone. Both are used through static calls, so events that
 * one test leaves in the queue would turn up in the next.
 */
#include "platform/input/input.h"

#include <gmock/gmock.h>

namespace hb {
namespace {

/// Starts a frame and lists its fingers.
std::vector<std::pair<int, TouchPhase>> NextFrame() {
    InputFeed::BeginFrame();
    std::vector<std::pair<int, TouchPhase>> fingers;
    for (const Touch& touch : Input::Touches()) fingers.emplace_back(touch.fingerId, touch.phase);
    return fingers;
}

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Both taps are queued before the first frame starts. A press and its release never share a frame,
// so two taps take four frames, and the second tap gets finger id 0 again because the first has
// ended.
TEST(Input, TapsQuickerThanAFrameAreNotLost) {
    for (float x : {10.0f, 90.0f}) {
        InputFeed::Press({x, 0});
        InputFeed::Release({x, 0});
    }
    for (float x : {10.0f, 90.0f}) {
        EXPECT_THAT(NextFrame(), ElementsAre(Pair(0, TouchPhase::Began)));
        EXPECT_TRUE(Input::PointerPressed());
        EXPECT_EQ(Input::PointerPosition().x, x);
        EXPECT_THAT(NextFrame(), ElementsAre(Pair(0, TouchPhase::Ended)));
        EXPECT_TRUE(Input::PointerReleased());
    }
    EXPECT_THAT(NextFrame(), IsEmpty());
}

TEST(Input, FingersKeepTheirIdsThroughEveryPhase) {
    InputFeed::Press({0, 0}, 70);
    InputFeed::Press({5, 5}, 71);
    NextFrame();
    InputFeed::Move({8, 5}, 71);
    InputFeed::Move({9, 7}, 71);
    // The platform's ids 70 and 71 become 0 and 1. The two moves fall into one frame and add up:
    // from (5, 5) to (9, 7) is (4, 2).
    EXPECT_THAT(NextFrame(), ElementsAre(Pair(0, TouchPhase::Stationary), Pair(1, TouchPhase::Moved)));
    EXPECT_EQ(Input::Touches()[1].deltaPosition, Vec2(4, 2));
    InputFeed::Release({0, 0}, 70);
    NextFrame();
    InputFeed::CancelTouches();
    // The remaining finger is still 1, although 0 has become free.
    EXPECT_THAT(NextFrame(), ElementsAre(Pair(1, TouchPhase::Canceled)));
    EXPECT_THAT(NextFrame(), IsEmpty());
}

/// The event system hands a frame's fingers out before its keys, so a frame must never show a finger that came after
/// one of its keys: letters typed just before a tap on Save would reach the field after the tap ended its editing.
TEST(Input, KeysAndFingersKeepTheOrderTheyCameIn) {
    InputFeed::Type("a");
    InputFeed::Type("b");
    InputFeed::Press({5, 5});
    InputFeed::Release({5, 5});
    InputFeed::Type("c");
    InputFeed::PressKey(Key::Enter);
    InputFeed::Move({9, 9});
    const auto keys = [] {
        std::string shown;
        for (const Keystroke& stroke : Input::Keystrokes()) shown += stroke.text.empty() ? "<key>" : stroke.text;
        return shown;
    };
    // The press came after two letters and has to wait a frame. The release waits one more, and
    // "c" and Enter may join it, since keys that follow a finger can share its frame.
    EXPECT_THAT(NextFrame(), IsEmpty());
    EXPECT_EQ(keys(), "ab");
    EXPECT_THAT(NextFrame(), ElementsAre(Pair(0, TouchPhase::Began)));
    EXPECT_EQ(keys(), "");
    EXPECT_THAT(NextFrame(), ElementsAre(Pair(0, TouchPhase::Ended)));
    EXPECT_EQ(keys(), "c<key>");
    EXPECT_THAT(NextFrame(), IsEmpty());
    EXPECT_EQ(Input::PointerPosition(), Vec2(9, 9));

    // Lifting every finger keeps what was typed.
    InputFeed::Press({1, 1});
    NextFrame();
    InputFeed::Type("d");
    InputFeed::Move({2, 2});
    InputFeed::CancelTouches();
    // The move came after "d", so this frame ends at the letter and the cancelling shows in the
    // next.
    NextFrame();
    EXPECT_EQ(keys(), "d");
    EXPECT_THAT(NextFrame(), ElementsAre(Pair(0, TouchPhase::Canceled)));
    // Clears the shared state, the pointer's last place included, for the tests that follow.
    InputFeed::Reset();
}

TEST(Input, HoveringKeysAndTheWheelLastOneFrame) {
    InputFeed::Move({100, 100});
    InputFeed::Move({130, 90});
    InputFeed::Scroll(2);
    InputFeed::Type("é");
    InputFeed::PressKey(Key::Back);
    EXPECT_THAT(NextFrame(), IsEmpty());
    // The first move only places the pointer. The second goes by (30, -10), and the axes give a
    // tenth of that, as the wheel does with 2.
    EXPECT_EQ(Input::PointerAxes(), Vec2(3, -1));
    EXPECT_FLOAT_EQ(Input::WheelAxis(), 0.2f);
    EXPECT_TRUE(Input::KeyPressed(Key::Back));
    EXPECT_FALSE(Input::KeyPressed(Key::Enter));
    NextFrame();
    EXPECT_EQ(Input::PointerAxes(), Vec2());
    EXPECT_THAT(Input::Keystrokes(), IsEmpty());
}

}  // namespace
}  // namespace hb
