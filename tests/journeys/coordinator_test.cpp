#include "backend/coordinator/game_coordinator.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "lounge/audio/audio_2d.h"
#include "lounge/audio/music_manager.h"
#include "lounge/start/button_battle_ground.h"
#include "lounge/wealth/wealth_bar.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "tests/journeys/game_journey.h"

namespace hb {
namespace {

using standin::Message;

constexpr float kReconnectSeconds = 0.5F;

/// The lounge is up, whether or not the coordinator has taken the player in.
void WaitForLoungeOnScreen(GameJourney& journey) {
    // ToLounge would not do here, because it also waits for IsAuthorized, which stays false while
    // the sign-in is held.
    journey.WaitUntil("the lounge on the screen", [] {
        return CanvasLounge::Instance && CanvasManager::logoRemovedAfterFXPoolLoaded &&
               CanvasManager::loungeMenu->IsActive();
    });
}

uint8_t PlayButtonState() { return ButtonBattleGround::Instance->ButtonState(); }

TEST(Journey, CoordinatorSession) {
    GameJourney journey;
    // The coordinator takes its time with the sign-in, so that the lounge shows the button while it waits.
    journey.StandIn().Coordinator().Hold(Message::AUTH);
    // The hold is already in place, so the first sign-in cannot slip past it.
    journey.Start();
    WaitForLoungeOnScreen(journey);
    journey.WaitForText("Connecting");
    journey.Wait(1);
    EXPECT_EQ(PlayButtonState(), ButtonBattleGround::kConnecting);
    EXPECT_FALSE(GameCoordinator::Instance->IsAuthorized());
    const Ref<Text> friendsOnline = WealthBar::Instance->textFriends;
    EXPECT_EQ(friendsOnline->text, "-") << "nobody has said yet who is online";
    journey.Screenshot("coordinator-connecting");
    const Ref<MusicManager> music = Scenes::Find("Music")->GetComponent<MusicManager>();
    // Taken while connecting and compared after the sign-in, to show that the music played on
    // meanwhile.
    const float musicTime = music->audioSourceOdd->Time();
    EXPECT_TRUE(music->audioSourceOdd->IsPlaying()) << "the lounge has its music";

    // A press while connecting is not taken, and asks for nothing.
    journey.TapText("Connecting");
    journey.Step();
    EXPECT_FALSE(ButtonBattleGround::buttonPressed);

    journey.StandIn().Coordinator().Behave();
    journey.WaitForText("Battle");
    EXPECT_TRUE(GameCoordinator::Instance->IsAuthorized());
    EXPECT_FALSE(journey.SeesText("Connecting"));
    // The held sign-in was answered late, not sent a second time.
    ASSERT_EQ(journey.StandIn().Coordinator().Received(Message::AUTH).size(), 1U);
    journey.WaitUntil("the friends online counted", [&] { return friendsOnline->text != "-"; });
    journey.Screenshot("coordinator-battle");

    EXPECT_GT(music->audioSourceOdd->Time(), musicTime);

    journey.TapText("Battle");
    // Looked at straight after the tap, since a short sound could be over once the next text
    // shows.
    EXPECT_TRUE(Audio2D::Instance->object->GetComponent<AudioSource>()->IsPlaying()) << "a press is heard";
    journey.WaitForText("Looking for game");
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Locked);
    const auto requests = journey.StandIn().Coordinator().Received(Message::MATCH_FIND);
    // An assertion that ends the test, because front() on an empty list would be undefined.
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests.front().Reader().Read<int32_t>(), 0) << "the start page asks for any arena";
    journey.Screenshot("coordinator-looking-for-game");
}

TEST(Journey, CoordinatorStoppedAndStartedAgain) {
    GameJourney journey;
    journey.ToLounge();
    journey.WaitForText("Battle");

    // The link goes between the press and the queue notice.
    journey.StandIn().Coordinator().Hold(Message::MATCH_FIND);
    journey.TapText("Battle");
    // This text stands until the queue notice, which is held; "Looking for game" would mean that
    // the notice had come.
    journey.WaitForText("Finding Battle");
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Locked);
    journey.StandIn().Coordinator().Stop();
    journey.WaitForText("Reconnecting");
    EXPECT_FALSE(GameCoordinator::Instance->IsAuthorized());
    EXPECT_FALSE(journey.SeesText("Looking for game"));
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle) << "the room is free again";
    // A real swipe shows that the room moves again, beyond what the flag says. The next line
    // returns to the page with the button.
    journey.SwipeLeft();
    EXPECT_NE(CanvasLounge::currentIndex, CanvasLounge::kStartPage);
    journey.GoToPage(CanvasLounge::kStartPage);
    // Every attempt fails while the coordinator is away, and the button keeps saying so.
    journey.Wait(8 * kReconnectSeconds);
    EXPECT_EQ(PlayButtonState(), ButtonBattleGround::kRestoringConnection);
    journey.Screenshot("coordinator-reconnecting");

    // While it is grey, a press explains why nothing happens.
    journey.TapText("Reconnecting");
    journey.WaitForText("Please wait while we are restoring your connection!");
    journey.Screenshot("coordinator-reconnecting-box");
    journey.Tap("PageMessageBox/Panel/Buttons/Okay");
    journey.WaitForTextGone("Please wait while we are restoring your connection!");

    // Counted before the restart, as the list still holds the sign-in from ToLounge; only the
    // growth matters.
    const size_t authsBefore = journey.StandIn().Coordinator().Received(Message::AUTH).size();
    // Lifts the hold on MATCH_FIND before the coordinator is back, or the last press of this test
    // would never reach "Looking for game".
    journey.StandIn().Coordinator().Behave();
    journey.StandIn().Coordinator().Start();
    journey.WaitForText("Battle");
    EXPECT_TRUE(GameCoordinator::Instance->IsAuthorized());
    EXPECT_EQ(journey.StandIn().Coordinator().Received(Message::AUTH).size(), authsBefore + 1)
        << "one new session, not one per failed attempt";
    EXPECT_EQ(journey.StandIn().Coordinator().ClientCount(), 1U);
    // The grey button's warning was called off with the grey state.
    journey.Wait(20);
    journey.Screenshot("coordinator-back");

    // The press that was cut off by the stop must not block a new one.
    journey.TapText("Battle");
    journey.WaitForText("Looking for game");
}

TEST(Journey, NoServerFound) {
    GameJourney journey;
    // Set before the press, so that the search is accepted into the queue first and then ends
    // without a server.
    journey.StandIn().Coordinator().Matches().noServers = true;
    journey.ToLounge();

    journey.TapText("Battle");
    journey.WaitForText("Looking for game");
    journey.WaitForText("No Server Found");
    journey.Screenshot("coordinator-no-server-found");

    // The notice goes by itself, and the player is back in the lounge, free to try again.
    journey.WaitForTextGone("No Server Found", 5);
    journey.WaitForText("Battle");
    // The button's text and the swipe lock are separate states, so the lock gets a wait of its
    // own.
    journey.WaitUntil("the room to be free", [] { return CanvasManager::swipeDirection == SwipeDirection::Idle; });
    EXPECT_EQ(CanvasLounge::currentIndex, CanvasLounge::kStartPage);
    EXPECT_FALSE(ButtonBattleGround::buttonPressed);
    journey.SwipeLeft();
    EXPECT_NE(CanvasLounge::currentIndex, CanvasLounge::kStartPage);
    journey.GoToPage(CanvasLounge::kStartPage);

    journey.StandIn().Coordinator().Matches().noServers = false;
    journey.TapText("Battle");
    journey.WaitForText("Looking for game");
    // One request from the failed search and one from this press: the client did not search again
    // by itself in between.
    EXPECT_EQ(journey.StandIn().Coordinator().Received(Message::MATCH_FIND).size(), 2U);
}

}  // namespace
}  // namespace hb
