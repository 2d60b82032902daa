#include "backend/coordinator/game_coordinator.h"
#include "backend/social/party_manager.h"
#include "backend/social/player_status.h"
#include "core/shell/canvas_lounge.h"
#include "lounge/start/button_battle_ground.h"
#include "lounge/wealth/wealth_bar.h"
#include "net/daemon/network_daemon.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "tests/journeys/processes.h"

namespace hb {
namespace {

using standin::Message;

/// Matches that end soon after they begin, so that the journey can see both players back in the lounge.
void ShortMatches(GameJourney& journey) {
    auto& games = journey.StandIn().Games();
    games.options.gametime = 12;
    games.options.scriptedTanksPlay = false;
    games.rules.phases.overtime = 2;
    games.rules.phases.gameOver = 2;
}

Ref<PartyManager> Party() { return Scenes::FindComponent<PartyManager>(Inactive::Include); }

/// The names that the party shows on the stage, seat by seat; an empty seat shows none.
std::vector<std::string> SeatedNames() {
    std::vector<std::string> names;
    for (const Ref<PartyPlayerElement>& seat : Party()->partyPlayers) {
        names.push_back(seat->object->IsActive() && seat->UserRefID != 0 ? seat->txtUsername->text : "");
    }
    return names;
}

size_t FriendRows() { return Scenes::FindComponents<PlayerStatus>().size(); }

Ref<PlayerStatus> RowOf(const std::string& name) {
    for (const Ref<PlayerStatus>& row : Scenes::FindComponents<PlayerStatus>()) {
        if (row->txtUsername->text == name) return row;
    }
    throw JourneyFailure("No row shows " + name);
}

/// The second player's account is the first that the stand-in makes after the host's.
const std::string kGuest = "Pilot 2";
const std::string kHost = "Pilot 1";

TEST(Journey, Party) {
    SecondPlayer guest(
        [](ClientJourney& player) {
            player.ToLounge();
            // The side menu's party button suggests whom to invite.
            player.TapText("Party");
            player.WaitForText("Bot Ada");
            player.Wait(0.5F);
            player.Screenshot("party-suggestions-tablet");
            player.Tap("SocialModulePromptWindow/Panel/Close");
            player.WaitForTextGone("Players you can invite");
            player.GoToPage(CanvasLounge::kStartPage);
            player.Cue("online");
            // The host's invitation comes as a toast, whatever page is showing.
            player.WaitForText("Pilot 1 wants to play with you!", 30);
            player.Screenshot("party-invitation-tablet");
            player.TapText("Join");
            player.WaitForText("Waiting Party Leader");
            player.WaitUntil("the party on the stage",
                             [] { return SeatedNames() == std::vector<std::string>{kGuest, kHost, ""}; });
            player.Wait(1.5F);
            player.Screenshot("party-stage-tablet");
            player.Cue("joined");

            player.GoToPage(CanvasLounge::kChatPage);
            player.WaitForText("Hello from the host!", 30);
            player.TapText("Say");
            player.Type("Glad to be here");
            player.PressKey(Key::Enter);
            player.WaitForText("Glad to be here");
            player.Screenshot("party-chat-tablet");
            player.GoToPage(CanvasLounge::kStartPage);
            player.Cue("chatted");

            // The leader's match takes the party along.
            player.WaitUntil("the match", [] { return NetworkDaemon::gameRunning; }, 60);
            player.WaitUntil(
                "the lounge after the match", [] { return CanvasLounge::Instance && !NetworkDaemon::gameRunning; },
                120);
            // The battle's results come first.
            player.WaitForText("Continue", 60);
            player.TapText("Continue");
            // The play button takes a press from anyone back from a match, so only the seats tell of the party.
            player.WaitUntil("the party on the stage",
                             [] { return SeatedNames() == std::vector<std::string>{kGuest, kHost, "Bot Ada"}; });
            player.Cue("back");

            player.WaitForCue("leave");
            player.TapText("Leave");
            player.WaitUntil("the party to end", [] { return !CanvasLounge::Instance->partyMode; });
            player.GoToPage(CanvasLounge::kSocialPage);
            player.WaitForText(kHost);
            player.Screenshot("party-social-page-tablet");
            player.Cue("left");
            SecondPlayer::StayOnline(player);
        },
        kTablet);
    GameJourney journey;
    ShortMatches(journey);
    journey.ToLounge();
    guest.Join(journey);
    journey.WaitForCue("online", 60);

    // The guest is online, in a row of the social page.
    journey.GoToPage(CanvasLounge::kSocialPage);
    journey.WaitForText(kGuest);
    EXPECT_FALSE(journey.SeesText("Nobody is online right now. Search for a player above!"));
    journey.Wait(1.5F);
    journey.Screenshot("party-social-page");

    // A word of one letter is refused for a moment.
    journey.Tap("Search/Entry/Word");
    journey.Type("B");
    journey.Tap("Search/Entry/Find");
    journey.WaitForText("Please provide a valid search word");
    journey.WaitForTextGone("Please provide a valid search word", 3);
    // A search that finds nobody comes back to the entry, and says so.
    journey.Tap("Search/Entry/Word");
    journey.Type("Nobody by this name");
    journey.Tap("Search/Entry/Find");
    journey.WaitForText("No player goes by that name");
    EXPECT_TRUE(journey.SeesObject("Search/Entry/Find"));
    journey.WaitForTextGone("No player goes by that name", 3);
    // The scripted players are found, and paged through.
    journey.Tap("Search/Entry/Word");
    journey.Type("Bot");
    journey.Tap("Search/Entry/Find");
    journey.WaitForText("Showing #1 out of 3 results");
    journey.Tap("Search/Result/Forward");
    journey.WaitForText("Showing #2 out of 3 results");
    EXPECT_TRUE(journey.SeesText("Bot Bruno"));
    journey.Screenshot("party-search");
    journey.Tap("Search/Result/Return");
    journey.WaitUntil("the search entry", [&] { return journey.SeesObject("Search/Entry/Find"); });
    EXPECT_FALSE(journey.SeesText("Showing #2 out of 3 results"));

    // Invitation.
    journey.Tap(RowOf(kGuest)->btnOptions->object);
    journey.WaitForText("Invite this player to play with you!");
    journey.Screenshot("party-prompt");
    journey.TapText("Invite");
    journey.WaitForText("A party invitation has been sent!");
    journey.WaitForTextGone("A party invitation has been sent!", 3);

    // Acceptance: both tanks stand on the stage, the host's with the crown.
    journey.WaitForCue("joined", 30);
    journey.WaitUntil("the guest on the stage", [] { return SeatedNames()[1] == "Pilot 2"; });
    EXPECT_EQ(SeatedNames(), (std::vector<std::string>{kHost, kGuest, ""}));
    EXPECT_TRUE(Party()->localOwner);
    EXPECT_TRUE(CanvasLounge::Instance->partyMode);

    // A third member, from the suggestions of the party tab.
    journey.TapText("Party");
    journey.WaitForText("Play together");
    journey.Screenshot("party-tab");
    journey.TapText("Invite");
    journey.WaitForText("Players you can invite");
    journey.TapText("Bot Ada");
    journey.WaitForText("Invite this player to play with you!");
    journey.TapText("Invite");
    journey.WaitForText("A party invitation has been sent!");
    journey.WaitUntil("three on the stage", [] { return SeatedNames()[2] == "Bot Ada"; });
    journey.GoToPage(CanvasLounge::kStartPage);
    journey.Wait(1.5F);
    journey.Screenshot("party-stage-three");
    journey.GoToPage(CanvasLounge::kStartPage);
    journey.Wait(1.5F);
    journey.Screenshot("party-stage");

    // Chat, both ways.
    journey.GoToPage(CanvasLounge::kChatPage);
    journey.TapText("Say");
    journey.Type("Hello from the host!");
    journey.PressKey(Key::Enter);
    journey.WaitForText("Hello from the host!");
    journey.WaitForCue("chatted", 30);
    journey.WaitForText("Glad to be here");
    journey.Screenshot("party-chat");

    // A match together.
    journey.GoToPage(CanvasLounge::kStartPage);
    journey.TapText("Battle");
    journey.WaitUntil("the match", [] { return NetworkDaemon::gameRunning; }, 60);
    journey.WaitUntil(
        "the lounge after the match", [] { return CanvasLounge::Instance && !NetworkDaemon::gameRunning; }, 120);
    journey.WaitForText("Continue", 60);
    journey.TapText("Continue");
    journey.WaitForText("Battle", 30);
    journey.WaitForCue("back", 60);
    EXPECT_EQ(SeatedNames(), (std::vector<std::string>{kHost, kGuest, "Bot Ada"})) << "the party is shown again";
    journey.GoToPage(CanvasLounge::kSocialPage);
    journey.WaitForText(kGuest);
    EXPECT_EQ(FriendRows(), 4U) << "the guest and the three scripted players";
    EXPECT_EQ(WealthBar::Instance->textFriends->text, "4") << "the wealth bar counts them too";

    // Leaving.
    journey.Cue("leave");
    journey.WaitForCue("left", 30);
    // Bot Ada keeps her seat, however the members are listed next.
    journey.WaitUntil("the guest's seat to be free", [] { return SeatedNames()[1].empty(); });
    journey.Wait(1);
    EXPECT_EQ(SeatedNames(), (std::vector<std::string>{kHost, "", "Bot Ada"}));
    EXPECT_TRUE(CanvasLounge::Instance->partyMode);

    // A dropped link brings the same page back.
    journey.StandIn().Coordinator().DropLinks();
    journey.WaitUntil("the coordinator to drop", [] { return !GameCoordinator::Instance->IsAuthorized(); });
    journey.WaitUntil("the coordinator again", [] { return GameCoordinator::Instance->IsAuthorized(); }, 20);
    journey.WaitForText(kGuest, 20);
    journey.Wait(1);
    EXPECT_EQ(FriendRows(), 4U) << "the guest and the three scripted players";
    EXPECT_EQ(WealthBar::Instance->textFriends->text, "4");
    EXPECT_EQ(SeatedNames(), (std::vector<std::string>{kHost, "", ""})) << "a dropped link ends the party";
    EXPECT_FALSE(CanvasLounge::Instance->partyMode);
    journey.Screenshot("party-social-page-after-drop");
}

}  // namespace
}  // namespace hb
