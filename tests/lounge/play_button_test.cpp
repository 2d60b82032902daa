/*
 * Drives the play button through its numbered states and checks caption, face colour and the
 * warning for staying grey too long. The fixture assembles a button by hand, and SetButtonState is
 * the single way the tests change it. Time passes only through Pass, which steps frames and
 * delayed calls together, so long waits cost no real seconds.
 */
#include <gmock/gmock.h>

#include "core/data/data.h"
#include "core/signals/invoking_action.h"
#include "lounge/start/button_battle_ground.h"
#include "platform/application.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace hb {
namespace {

using Play = ButtonBattleGround;

// The errors reference is bound to the captured log, so log has to be declared before it.
class PlayButton : public testing::Test {
protected:
    PlayButton() {
        Data::user.bit = BitAccount::OnBoardingSkip;
        button = MakeButton();
        RunFrames(1);
    }

    // The root stays inactive while the image and texts are attached and is switched on last, so
    // activation meets a button with its widgets in place.
    static Ref<ButtonBattleGround> MakeButton() {
        const Ref<SceneObject> root = SceneObject::Create("Play");
        root->SetActive(false);
        const Ref<ButtonBattleGround> made = root->AddComponent<ButtonBattleGround>();
        made->imageButton = SceneObject::Create("Face", root)->AddComponent<Image>();
        made->textName = SceneObject::Create("Name", made->imageButton->object)->AddComponent<Text>();
        made->textDesc = SceneObject::Create("Desc", made->imageButton->object)->AddComponent<Text>();
        root->SetActive(true);
        return made;
    }

    /// The delayed-call timer goes with the network daemon, which this test does without.
    static void Pass(int milliseconds) {
        // Advances in fixed steps and rounds up to a whole one. Each step runs the frame first and
        // then the delayed calls, which would not fire from RunFrames alone here.
        for (int passed = 0; passed < milliseconds; passed += kFixedStepMilliseconds) {
            RunFrames(1);
            InvokingAction::Update();
        }
    }

    std::string Caption() const { return button->textName->text + " / " + button->textDesc->text; }

    Application app{{.offscreen = true}};
    LogCapture log;
    std::vector<std::string>& errors = log.errors;
    Ref<ButtonBattleGround> button;
};

TEST_F(PlayButton, EveryStateHasItsLookAndLaterButtonsTakeNone) {
    // The first button made takes the Instance slot, and the second one below must leave it alone.
    EXPECT_EQ(Play::Instance, button);
    EXPECT_EQ(Caption(), "Connecting / Please wait");
    const Ref<ButtonBattleGround> arenaButton = MakeButton();
    EXPECT_EQ(Play::Instance, button) << "an arena page's button is not the play button";

    struct Case {
        uint8_t state;
        const char* caption;
        Color face;
    };
    // The order of rows matters: 6 and 11 have no look, so their expected caption and colour are
    // those of the row before. ButtonState still reports the new number for them.
    const Case cases[] = {
        {Play::kBattle, "Battle / Random Arena", {1, 0.682F, 0, 1}},
        {Play::kReady, "I am Ready! / Random Arena", {0, 1, 0, 1}},
        {Play::kNotReady, "Not Ready / Random Arena", {1, 0, 0, 1}},
        {Play::kRejoin, "Rejoin Battle / Random Arena", {1, 0.922F, 0.016F, 1}},
        {Play::kSearching, "Finding Battle / Please wait", {0, 0, 1, 1}},
        {Play::kWaitingForLeader, "Waiting Party Leader / ", {0, 1, 1, 1}},
        // States without a look of their own keep the last one.
        {6, "Waiting Party Leader / ", {0, 1, 1, 1}},
        {Play::kRestoringConnection, "Reconnecting / Please wait", {0.5F, 0.5F, 0.5F, 1}},
        {Play::kConnecting, "Connecting / Please wait", {1, 1, 1, 1}},
        {11, "Connecting / Please wait", {1, 1, 1, 1}},
    };
    for (const Case& each : cases) {
        button->SetButtonState(each.state);
        EXPECT_EQ(button->ButtonState(), each.state);
        EXPECT_EQ(Caption(), each.caption) << int{each.state};
        EXPECT_EQ(button->imageButton->color, each.face) << int{each.state};
    }

    // With this flag set, the state that showed the waiting caption above shows the rejoin one
    // instead.
    Play::allowReconnect = true;
    button->SetButtonState(Play::kWaitingForLeader);
    EXPECT_EQ(Caption(), "Rejoin Battle / Random Arena") << "back from a match, the player may rejoin";
}

// 32 seconds of grey pass without a report because the second call restarts the count at 16. The
// last 1,100 ms bring the new count to 17,100, just past the limit.
TEST_F(PlayButton, StayingGreyFor17SecondsIsReportedOnce) {
    button->SetButtonState(Play::kRestoringConnection);
    Pass(16'000);
    // Grey again: the wait begins anew.
    button->SetButtonState(Play::kRestoringConnection);
    Pass(16'000);
    EXPECT_THAT(errors, testing::IsEmpty());
    Pass(1'100);
    EXPECT_THAT(errors, testing::ElementsAre("Play Button state is still GREY after 17 seconds!"));

    // Emptied so that the last check sees only what the new wait adds; 20 seconds would be enough
    // for the warning had the state stayed grey.
    errors.clear();
    button->SetButtonState(Play::kRestoringConnection);
    button->SetButtonState(Play::kBattle);
    Pass(20'000);
    EXPECT_THAT(errors, testing::IsEmpty()) << "any other state calls the warning off";
}

}  // namespace
}  // namespace hb
