#include "backend/coordinator/game_coordinator.h"
#include "backend/social/party_manager.h"
#include "backend/social/player_status.h"
#include "core/data/account_flags.h"
#include "core/shell/canvas_lounge.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/settings/page_my_settings.h"
#include "lounge/start/button_battle_ground.h"
#include "lounge/start/page_start.h"
#include "lounge/wealth/wealth_bar.h"
#include "net/daemon/network_daemon.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"
#include "tests/journeys/hud_checks.h"
#include "tests/journeys/layout_checks.h"
#include "tests/journeys/processes.h"
#include "tests/support/screen_search.h"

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

/// Plays a match from the home page and comes back to the lounge past its results.
void PlayAMatchTogether(GameJourney& journey) {
    journey.GoToPage(CanvasLounge::kStartPage);
    journey.TapText("Battle");
    journey.WaitUntil("the match", [] { return NetworkDaemon::gameRunning; }, 60);
    journey.WaitUntil(
        "the lounge after the match", [] { return CanvasLounge::Instance && !NetworkDaemon::gameRunning; }, 120);
    journey.WaitForText("Continue", 60);
    journey.TapText("Continue");
    journey.WaitForText("Battle", 30);
}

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
    // The word comes back, to be mended.
    const Ref<InputField> word = journey.WaitForObject("Search/Entry/Word")->GetComponent<InputField>();
    EXPECT_EQ(word->GetText(), "Nobody by this name");
    // The scripted players are found, and paged through.
    journey.Tap("Search/Entry/Word");
    journey.PressKey(Key::End);
    for (int letter = 0; letter < 24; ++letter) journey.PressKey(Key::Backspace);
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
    journey.WaitForText("Your party");
    EXPECT_FALSE(journey.SeesText("Play together")) << "the tab shows the party that the stage shows";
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
    PlayAMatchTogether(journey);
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

/// The names that the social page's party tab lists, in their order.
std::vector<std::string> ListedNames() {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& row : Party()->memberRows) {
        if (IsShown(*row)) names.push_back(row->Find("Name")->GetComponent<Text>()->text);
    }
    return names;
}

/// Each seated player's tank and name show whole between the side menu's columns, over the play button and under the
/// tank selector: the stage stands in the room that the home page leaves it, whichever columns the account has.
void ExpectStageBetweenColumns(const std::string& where) {
    const Ref<SceneObject> own = StartSideMenu::Instance->buttonGarage->object->Parent();
    const float left = Canvas::ScreenAreaOf(*own, Rect::Of(own)->LocalArea())->max.x;
    const float right = Screen::Size().x - left;
    const float bottom = CanvasLounge::Instance->ScreenAreaAtHome(*PageStart::Instance->buttonBattle).max.y;
    const float top = Screen::Size().y - CanvasLounge::ignoreMouseScreenTopY;
    const Camera& camera = *CanvasLounge::Instance->cameraUI;
    for (const Ref<PartyPlayerElement>& seat : Party()->partyPlayers) {
        if (!seat->object->IsActive()) continue;
        const Vec3 tank = camera.WorldToScreenPoint(seat->modelTransform->Position());
        EXPECT_GT(tank.x, left) << seat->txtUsername->text << "'s tank stands under the side menu at " << where;
        EXPECT_LT(tank.x, right) << seat->txtUsername->text << "'s tank stands off the right at " << where;
        EXPECT_GT(tank.y, bottom) << seat->txtUsername->text << "'s tank stands under the play button at " << where;
        EXPECT_LT(tank.y, top) << seat->txtUsername->text << "'s tank stands under the tank selector at " << where;
        const std::optional<Area> name = LettersBox(*seat->txtUsername);
        ASSERT_TRUE(name) << where;
        EXPECT_GE(name->min.x, left - kSlack)
            << seat->txtUsername->text << "'s name runs under the side menu at " << where;
        EXPECT_LE(name->max.x, right + kSlack) << seat->txtUsername->text << "'s name runs off the right at " << where;
    }
}

/// Saves a new name in the settings.
void Rename(GameJourney& journey, const std::string& name) {
    journey.Tap("CanvasOverlay/Settings");
    const Ref<PageMySettings> settings = Scenes::FindComponent<PageMySettings>(Inactive::Include);
    journey.WaitUntil("the settings", [&] { return settings->object->IsActive(); });
    settings->inputUsername->SetText("");
    journey.Tap(settings->inputUsername->object);
    journey.Type(name);
    journey.TapText("Save");
    journey.WaitUntil("the settings to close", [&] { return !settings->object->IsActive(); });
}

/// An account that has not yet reached the arenas, which the side menu's right-hand column opens: the stage has the
/// whole width beside the left-hand column. The party is made from the social page's party tab while the lounge is up,
/// and every view of it follows as members come and go, as the player renames, and after a match together.
void InviteFromThePartyTab(const JourneyOptions& screen, const std::string& shots) {
    TempDataFolder folder;
    InFreshProcess([&] { GameJourney({.folder = folder.path}).ToLounge(); });
    GameJourney journey({.screen = screen, .folder = folder.path, .secondsLater = 60});
    ShortMatches(journey);
    standin::Store& accounts = journey.StandIn().State();
    accounts.Update(accounts.Accounts().front().id,
                    [](standin::Account& account) { account.bit &= ~static_cast<uint32_t>(BitAccount::OpenShopSemi); });
    journey.ToLounge();
    journey.WaitForText("Battle");
    ASSERT_FALSE(journey.SeesText("Arenas"));

    journey.GoToPage(CanvasLounge::kSocialPage);
    journey.TapText("Party");
    journey.WaitForText("Play together");
    journey.TapText("Invite");
    journey.TapText("Bot Ada");
    journey.TapText("Invite");
    journey.WaitUntil("Bot Ada on the stage", [] { return SeatedNames()[1] == "Bot Ada"; });
    journey.WaitForTextGone("A party invitation has been sent!", 3);
    journey.WaitForText("Your party");
    EXPECT_FALSE(journey.SeesText("Play together"));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{kHost, "Bot Ada"}));
    journey.Wait(1.5F);
    journey.Screenshot(shots + "-tab-two");

    journey.GoToPage(CanvasLounge::kStartPage);
    journey.Wait(1.5F);
    ExpectStageBetweenColumns("two on the stage");
    journey.Screenshot(shots + "-stage-two");

    // A new name shows at once on the stage and in the tab, and stays after a match together.
    const std::string renamed = "Rookie";
    Rename(journey, renamed);
    EXPECT_EQ(SeatedNames(), (std::vector<std::string>{renamed, "Bot Ada", ""}));
    journey.Wait(0.5F);
    journey.Screenshot(shots + "-renamed");
    journey.GoToPage(CanvasLounge::kSocialPage);
    journey.WaitForText("Your party");
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{renamed, "Bot Ada"}));

    PlayAMatchTogether(journey);
    journey.WaitUntil("the party on the stage",
                      [&] { return SeatedNames() == std::vector<std::string>{renamed, "Bot Ada", ""}; });
    journey.Wait(1.5F);
    ExpectStageBetweenColumns("back from a match");
    journey.Screenshot(shots + "-after-match");
    journey.GoToPage(CanvasLounge::kSocialPage);
    journey.TapText("Party");
    journey.WaitForText("Your party");
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{renamed, "Bot Ada"}));

    // A second member, and the tab has no room left to invite a third.
    journey.GoToPage(CanvasLounge::kSocialPage);
    journey.TapText("Invite");
    journey.TapText("Bot Bruno");
    journey.TapText("Invite");
    journey.WaitUntil("Bot Bruno on the stage", [] { return SeatedNames()[2] == "Bot Bruno"; });
    journey.WaitForTextGone("A party invitation has been sent!", 3);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{renamed, "Bot Ada", "Bot Bruno"}));
    EXPECT_FALSE(journey.SeesText("Invite"));
    journey.Screenshot(shots + "-tab-three");
    journey.GoToPage(CanvasLounge::kStartPage);
    journey.Wait(1.5F);
    ExpectStageBetweenColumns("three on the stage");
    journey.Screenshot(shots + "-stage-three");
    journey.TapText("Garage");
    journey.Wait(1.5F);
    EXPECT_EQ(SeatedNames(), (std::vector<std::string>{renamed, "", ""})) << "the garage shows the player's tank alone";
    journey.Screenshot(shots + "-garage");
    journey.PressKey(Key::Back);
    journey.WaitUntil("the home page", [] { return !CanvasLounge::subpageActive; });
    journey.Wait(1);
    EXPECT_EQ(SeatedNames(), (std::vector<std::string>{renamed, "Bot Ada", "Bot Bruno"}));
    ExpectStageBetweenColumns("back from the garage");
    journey.GoToPage(CanvasLounge::kAbilityPage);
    journey.Wait(1.5F);
    journey.Screenshot(shots + "-tanks");
    journey.GoToPage(CanvasLounge::kStartPage);

    // Leaving brings the tab back to the invitation.
    journey.TapText("Leave");
    journey.WaitUntil("the party to end", [] { return !CanvasLounge::Instance->partyMode; });
    journey.GoToPage(CanvasLounge::kSocialPage);
    journey.WaitForText("Play together");
    EXPECT_TRUE(ListedNames().empty());
}

TEST(Journey, PartyFromTheTab) { InviteFromThePartyTab(kPhone, "party-from-tab"); }
TEST(Journey, PartyFromTheTabOnATallPhone) { InviteFromThePartyTab(kTallPhone, "party-from-tab-tall"); }
TEST(Journey, PartyFromTheTabOnATablet) { InviteFromThePartyTab(kTablet, "party-from-tab-tablet"); }

}  // namespace
}  // namespace hb
