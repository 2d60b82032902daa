/*
 * Opens the lounge's sub-pages from its menus, over one another, under windows, around a pause and
 * while a match is found, and checks that the lounge is handed back whole. The checks lean on
 * state that the pages share: CanvasLounge::subpageActive says whether a sub-page is up, and
 * CanvasManager::swipeDirection is Locked while a page holds the lounge and Idle once it is free.
 * Taps start transitions that take time, so most steps wait for a condition and then a little
 * longer before they look. Bounty tests also depend on the data folder, which carries the claimed
 * chest over a restart.
 */
#include <gmock/gmock.h>

#include "backend/coordinator/game_coordinator.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/page_pre_game.h"
#include "game/match/game_manager.h"
#include "lounge/chests/page_loot_box.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/subpages/page_arena.h"
#include "lounge/subpages/page_bounty.h"
#include "lounge/subpages/page_eternal.h"
#include "lounge/tanks/my_tank_selector.h"
#include "platform/async/clock.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "tests/journeys/game_journey.h"
#include "tests/journeys/layout_checks.h"
#include "tests/journeys/processes.h"
#include "tests/support/screen_search.h"

namespace hb {
namespace {

// Looks the page up anew at each call, so no reference to a closed page is kept. The result is
// empty if there is none.
template <class Page>
Ref<Page> Shown() {
    return Scenes::FindComponent<Page>();
}

// The instance may not exist before a chest is opened, so it is tested first. This makes the
// function fit to be polled from the start.
bool ChestPageShown() { return PageLootBox::Instance && PageLootBox::Instance->object->IsActive(); }

/// The tabs of the bottom menu that are lit.
std::vector<std::string> LitTabs() {
    // The colours must be equal, so a tab that is still fading doesn't count as lit.
    std::vector<std::string> lit;
    for (const auto& [index, item] : CanvasLounge::mainmenu) {
        if (item->GetComponent<Image>()->color == CanvasLounge::Instance->selected) lit.push_back(item->name);
    }
    return lit;
}

// Fits a page whose way back leads straight home. Over another sub-page subpageActive would stay
// set and the wait would run out, so the test below taps the garage's Back by hand.
void Back(GameJourney& journey, const std::string& page) {
    journey.Tap(page + "/Back");
    journey.WaitUntil("the start page", [] { return !CanvasLounge::subpageActive; });
    journey.Wait(0.5F);
}

TEST(Journey, ArenaEternalAndBountyPages) {
    GameJourney journey;
    journey.ToLounge();

    journey.TapText("Arenas");
    journey.WaitForText("Glacier Rift");
    journey.Wait(0.6F);
    journey.Screenshot("subpage-arenas");
    ASSERT_TRUE(Shown<PageArena>());
    EXPECT_EQ(Shown<PageArena>()->EntryCount(), 3U) << "the eternal-only arena is not listed";
    // The arena page hides the lounge menu, while the eternal page further down leaves it up.
    // Going from one to the other therefore has to switch the menu as well.
    EXPECT_FALSE(CanvasManager::loungeMenu->IsActive());
    Back(journey, "PageArena");
    EXPECT_TRUE(CanvasManager::loungeMenu->IsActive());
    EXPECT_TRUE(StartSideMenu::Instance->object->IsActive());
    EXPECT_TRUE(CanvasLounge::Instance->myModel->IsActive());

    journey.TapText("Eternal");
    journey.WaitForText("Eternal Forge");
    journey.Wait(0.6F);
    journey.Screenshot("subpage-eternal");
    EXPECT_EQ(Shown<PageEternal>()->EntryCount(), 4U);
    // The side menu stays shown over it, and each of its buttons opens its page in the eternal page's place, with no
    // tab of the bottom menu lit under any of them. The way back leads through the pages it replaced, once each.
    const std::pair<const char*, const char*> sides[] = {
        {"Bounty", "PageBounty"}, {"Eternal", "PageEternal"}, {"Arenas", "PageArena"}};
    // Follows the page that should just have gone: the eternal page when Bounty opens, then
    // bounty, then eternal again.
    const char* before = "PageEternal";
    for (const auto& [side, page] : sides) {
        SCOPED_TRACE(side);
        journey.TapText(side);
        journey.WaitUntil("the page in its place", [&] { return journey.SeesObject(page); });
        journey.Wait(0.6F);
        EXPECT_TRUE(CanvasLounge::subpageActive);
        EXPECT_FALSE(journey.SeesObject(before));
        EXPECT_THAT(LitTabs(), testing::IsEmpty());
        before = page;
    }
    journey.Screenshot("subpage-arenas-from-eternal");
    // The arenas replaced the eternal page last, so a single step back must land there and not at
    // home.
    journey.PressKey(Key::Back);
    journey.WaitUntil("the eternal page again", [&] { return journey.SeesObject("PageEternal"); });
    journey.Wait(0.6F);
    EXPECT_FALSE(journey.SeesObject("PageArena"));
    EXPECT_TRUE(CanvasManager::loungeMenu->IsActive()) << "as the eternal page has it";
    EXPECT_THAT(LitTabs(), testing::IsEmpty());
    journey.TapText("Garage");
    journey.WaitUntil("the garage in its place", [&] { return journey.SeesObject("PageGarage"); });
    journey.Wait(0.6F);
    journey.Screenshot("subpage-garage-from-eternal");
    // The garage was opened over the eternal page, so its own Back must return there too, with the
    // tabs as dark as before.
    journey.Tap("PageGarage/Back");
    journey.WaitUntil("the eternal page again", [&] { return journey.SeesObject("PageEternal"); });
    journey.Wait(0.6F);
    EXPECT_THAT(LitTabs(), testing::IsEmpty());
    journey.Screenshot("subpage-eternal-after-garage");
    // This one step reaches home. Eternal was opened twice with bounty in between, yet neither the
    // second eternal nor bounty comes up again on the way back.
    Back(journey, "PageEternal");
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle);
    EXPECT_THAT(LitTabs(), testing::ElementsAre("Home"));

    journey.TapText("Bounty");
    journey.WaitForText("Claim");
    journey.Wait(0.6F);
    journey.Screenshot("subpage-bounty");
    EXPECT_THAT(LitTabs(), testing::IsEmpty());
    journey.TapText("Claim");
    journey.WaitUntil("the chest page", ChestPageShown);
    journey.Wait(1);
    journey.Screenshot("subpage-bounty-chest");
    // Taps the middle of the screen until the page is gone, so the test doesn't depend on how many
    // taps a chest takes.
    while (ChestPageShown()) {
        journey.TapAt(journey.ScreenPoint(0.5F, 0.5F));
        journey.Wait(1.2F);
    }
    journey.Wait(0.5F);
    journey.WaitUntil("the start page", [] { return !CanvasLounge::subpageActive; });
    journey.Wait(0.5F);
    journey.Screenshot("subpage-bounty-after");
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle);
    // The page closed by itself, with no finger on the lounge since, and the home page has its carousel back.
    EXPECT_TRUE(IsShown(*MyTankSelector::Instance->object)) << "the own-tank carousel";

    // The page knows the chest has been had today, and says so in place of its button.
    journey.TapText("Bounty");
    journey.WaitForText(PageBounty::kHadToday);
    EXPECT_TRUE(FindShownText("Claim").empty());
    Back(journey, "PageBounty");

    // An entry asks for a match in its own arena.
    journey.TapText("Arenas");
    journey.WaitForText("Glacier Rift");
    journey.TapText("Glacier Rift");
    // The arena's id shows that the match was asked for from the tapped entry and not from a
    // general search.
    journey.WaitUntil("the match in that arena", [] { return GameManager::arena.id == 2; }, 60);
    journey.WaitUntil("the match to come up", [] { return !PagePreGame::Instance->object->IsActive(); }, 60);
    EXPECT_FALSE(CanvasManager::loungeMenu->IsActive()) << "the lounge's menu stays behind with the lounge";
    // The side menu may be gone together with the lounge, so a missing instance passes as well as
    // a hidden one.
    EXPECT_FALSE(StartSideMenu::Instance && StartSideMenu::Instance->object->IsActive());
}

// A claim that the server refuses, as when the chest was had on another device, tells the player why, shows what the
// server said in place of the page's button, and gives the lounge back.
TEST(Journey, ARefusedBountySaysWhy) {
    GameJourney journey;
    journey.ToLounge();
    journey.StandIn().Web().Misbehave("/myLoot", standin::WebFault::Replace(R"({"msg":"Not today."})"), 1);
    journey.TapText("Bounty");
    journey.WaitForText("Claim");
    journey.TapText("Claim");
    // Waits for the request and not for a text, so the checks below can tell a missing message
    // from a late one.
    journey.WaitUntil("the refusal", [&] { return journey.StandIn().Web().Requests("/myLoot").size() == 1; });
    journey.Wait(1);
    EXPECT_FALSE(ChestPageShown());
    EXPECT_EQ(FindShownText("Not today.").size(), 2U) << "the toast and the page";
    EXPECT_TRUE(FindShownText("Claim").empty());
    journey.Screenshot("subpage-bounty-refused");
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Locked) << "the page still holds the lounge";
    // Leaves no object out of the search, so a toast that clashes with anything on the screen is
    // reported.
    const InView all = [](SceneObject&) { return true; };
    EXPECT_THAT(ToastFaults(all), testing::IsEmpty()) << "over the page that says why";
    // The toast follows the page under it: back home, it comes back to its own place.
    Back(journey, "PageBounty");
    EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle);
    journey.Screenshot("subpage-bounty-refused-home");
    EXPECT_THAT(ToastFaults(all), testing::IsEmpty()) << "over the home page";
}

// The page knows after a restart that today's chest has been had, and says so in place of its button, instead of
// offering a claim that the server would refuse; the next shop day offers the chest again.
TEST(Journey, TheBountyPageKnowsAfterARestartThatTodaysChestWasHad) {
    TempDataFolder folder;
    // The claim is made in a process of its own, so the restarts below can know of it from the
    // folder but not from memory.
    InFreshProcess([&] {
        GameJourney journey({.folder = folder.path});
        journey.ToLounge();
        journey.TapText("Bounty");
        journey.WaitForText("Claim");
        journey.TapText("Claim");
        journey.WaitUntil("the chest page", ChestPageShown);
        while (ChestPageShown()) {
            journey.TapAt(journey.ScreenPoint(0.5F, 0.5F));
            journey.Wait(1.2F);
        }
        journey.WaitUntil("the start page", [] { return !CanvasLounge::subpageActive; });
    });
    // One hour stays within the same shop day and 13 hours, 46,800 s, reach the next. The middle
    // rows repeat the first on other screens, because the text shown in place of the button must
    // fit there too.
    const struct {
        const char* when;
        JourneyOptions screen;
        double secondsLater;
        bool had;
    } restarts[] = {
        {"an hour later", kPhone, 3600, true},
        {"an hour later on a tall phone", kTallPhone, 3600, true},
        {"an hour later on a tablet", kTablet, 3600, true},
        {"the next day", kPhone, 13 * 3600, false},
    };
    for (const auto& restart : restarts) {
        SCOPED_TRACE(restart.when);
        InFreshProcess([&] {
            GameJourney journey(
                {.screen = restart.screen, .folder = folder.path, .secondsLater = restart.secondsLater});
            journey.ToLounge();
            journey.TapText("Bounty");
            journey.WaitUntil("the bounty page", [&] { return journey.SeesObject("PageBounty"); });
            journey.Wait(0.6F);
            // The size in the name keeps the pictures of the three screens that show the same
            // state apart.
            journey.Screenshot(std::string("subpage-bounty-restarted-") + (restart.had ? "had" : "offered") + "-" +
                               std::to_string(restart.screen.width) + "x" + std::to_string(restart.screen.height));
            EXPECT_EQ(journey.SeesText(PageBounty::kHadToday), restart.had);
            EXPECT_EQ(journey.SeesText("Claim"), !restart.had);
            EXPECT_THAT(journey.TruncatedTexts(), testing::IsEmpty());
            // Checked before anything on the page is tapped: opening it must neither claim the
            // chest nor ask the server about it.
            EXPECT_TRUE(journey.StandIn().Web().Requests("/myLoot").empty());
            // The chest itself claims it as well as the button under it.
            if (!restart.had) {
                journey.Tap("PageBounty/Panel/Chest");
                journey.WaitUntil("the chest page", ChestPageShown);
            }
        });
    }
}

// A window over an open sub-page gives the lounge back to the sub-page, not to the swiper, or its Back stays dead.
TEST(Journey, AWindowClosedOverASubPageLeavesItsBackWorking) {
    GameJourney journey;
    journey.ToLounge();
    // Each road ends with a single Close. The second goes through the settings to another window,
    // so the lock has to survive a change of window as well.
    const struct {
        const char* window;
        std::vector<const char*> taps;
    } roads[] = {
        {"settings", {"CanvasOverlay/Settings", "PageMySettings/Panel/Close"}},
        {"feedback", {"CanvasOverlay/Settings", "Links/Feedback", "PageFeedback/Panel/Close"}},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.window);
        journey.TapText("Bounty");
        journey.WaitForText("Claim");
        journey.Wait(0.6F);
        for (const char* tap : road.taps) {
            journey.Tap(tap);
            journey.Wait(0.5F);
        }
        // Looked at before Back, which frees the lounge itself and would hide a lock that was lost
        // too early.
        EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Locked) << "the sub-page still holds the lounge";
        Back(journey, "PageBounty");
        EXPECT_EQ(CanvasManager::swipeDirection, SwipeDirection::Idle);
    }
}

TEST(Journey, AMatchFoundWhileASubPageIsOpenLeavesTheLoungeMenuBehind) {
    GameJourney journey;
    journey.ToLounge();
    // The second round starts from the lounge that the first match returned to, so it also covers
    // a lounge that has been left and built up again.
    for (const char* page : {"Garage", "Arenas"}) {
        SCOPED_TRACE(page);
        journey.TapText(page);
        journey.WaitUntil("the sub-page", [] { return CanvasLounge::subpageActive; });
        // However the search began, the match may be found while the page is up.
        GameCoordinator::Instance->FindMatch(0);
        // The game manager has to exist and the page before the match has to be gone; either alone
        // could hold while the match is still loading.
        journey.WaitUntil(
            "the match to come up", [] { return GameManager::Instance && !PagePreGame::Instance->object->IsActive(); },
            60);
        EXPECT_FALSE(CanvasManager::loungeMenu->IsActive());
        journey.Tap("TopBar/Quit");
        journey.Tap("PageMessageBox/Panel/Buttons/Okay");
        // Both conditions are needed, since the lounge and the match may overlap for a while
        // during the change.
        journey.WaitUntil("the lounge", [] { return CanvasLounge::IsUp() && !GameManager::Instance; }, 30);
        journey.Wait(3);
    }
}

/// The home page as a player must find it, whatever came before: alone, whole, with its battle area, under a camera at
/// rest.
void ExpectWholeHomePage(GameJourney& journey, const std::string& screenshot) {
    // Several roads end in the middle of a transition, right after a tap or key press, so nothing
    // can be judged until both flags are at rest.
    journey.WaitUntil("the lounge to settle", [] {
        return !CanvasLounge::subpageActive && CanvasManager::swipeDirection == SwipeDirection::Idle;
    });
    // Some roads finish on another main page, such as the shop. The way home is then part of what
    // is checked.
    if (CanvasLounge::currentIndex != CanvasLounge::kStartPage) {
        journey.Tap(CanvasLounge::mainmenu.at(CanvasLounge::kStartPage));
    }
    journey.Wait(1);
    journey.Screenshot(screenshot);
    const CanvasLounge& lounge = *CanvasLounge::Instance;
    // Exactly one page may be active; a second one left on would lie over or under the home page.
    for (int index = 0; index < CanvasLounge::kPageCount; ++index) {
        const CanvasGroup& page = *lounge.canvasGroups[index];
        EXPECT_EQ(page.object->IsActive(), index == CanvasLounge::kStartPage) << page.object->name;
    }
    const CanvasGroup& home = *lounge.canvasGroups[CanvasLounge::kStartPage];
    // An active page can still be unseen or dead to taps if a fade was cut short, so its alpha and
    // its input are checked apart from its activity.
    EXPECT_EQ(home.alpha, 1);
    EXPECT_TRUE(home.interactable);
    EXPECT_TRUE(journey.SeesObject("PageStart/Foot/BattleArea"));
    EXPECT_TRUE(journey.SeesText("Battle"));
    EXPECT_EQ(MyTankSelector::Instance->canvasGroup->alpha, 1) << "the tank carousel";
    EXPECT_EQ(CanvasLounge::mainmenu.at(CanvasLounge::kStartPage)->GetComponent<Image>()->color, lounge.selected)
        << "the bottom menu marks the page";
    // Allows half a unit, as a camera that eases into place may stop just short of its exact rest.
    EXPECT_LT(Distance(lounge.cameraUI->object->Position(), lounge.CameraRestPosition(false)), 0.5F)
        << "the camera is where a sub-page or a close view puts it";
}

// The order matters: the step lets the client see the pause before the clock jumps, and the last
// one lets it act on the return.
void LeaveForLong(GameJourney& journey) {
    FrameLoop::SetPaused(true);
    journey.Step();
    // In milliseconds, so about 1000 s, long enough that coming back takes a whole sign-in.
    constexpr double kLongAway = 1'000'000;
    Clock::Advance(kLongAway);
    FrameLoop::SetPaused(false);
    journey.Step();
}

// However the player mixes the lounge's sub-pages, its windows, the back key and leaving the app, the home page comes
// back with its Battle button and chests.
TEST(Journey, NoOrderOfSubPagesLeavesTheHomePageWithoutItsBattleArea) {
    GameJourney journey;
    journey.ToLounge();
    // Opens the credits through the settings over whatever page is up, and returns right after the
    // tap on Close, so the caller's checks meet the window as it goes.
    const auto openCredits = [](GameJourney& journey) {
        journey.Tap("CanvasOverlay/Settings");
        journey.TapText("Credits");
        journey.Wait(1);
        journey.Tap("PageCredits/Close");
    };
    // Each road starts at home and may end anywhere, since the check after it brings the player
    // back. One journey serves them all, so a fault left by one road may first show in a later
    // one.
    const struct {
        const char* road;
        std::function<void(GameJourney&)> take;
    } roads[] = {
        {"the credits over the garage",
         [&](GameJourney& journey) {
             journey.TapText("Garage");
             journey.Wait(0.6F);
             openCredits(journey);
         }},
        {"the credits over the garage while it opens",
         [&](GameJourney& journey) {
             journey.TapText("Garage");
             // A tenth of a second falls within the opening, where the 0.6 s of the road above
             // lets it finish.
             journey.Wait(0.1F);
             openCredits(journey);
         }},
        {"another page while eternal opens",
         [](GameJourney& journey) {
             journey.TapText("Eternal");
             journey.Wait(0.1F);
             // Taps the tab of the shop while the page is still coming up, so two changes of page
             // run at once.
             journey.Tap(CanvasLounge::mainmenu.at(CanvasLounge::kShopPage));
         }},
        {"the back key as the garage opens, then arenas as it closes",
         [](GameJourney& journey) {
             journey.TapText("Garage");
             journey.Wait(0.1F);
             journey.PressKey(Key::Back);
             journey.Wait(0.4F);
             // A second press 0.4 s later, so the road doesn't rely on what became of the first,
             // which fell while the garage was opening.
             journey.PressKey(Key::Back);
             journey.Wait(0.1F);
             journey.TapText("Arenas");
             journey.Wait(0.6F);
             journey.PressKey(Key::Back);
         }},
        {"the garage from the side menu over eternal",
         [](GameJourney& journey) {
             journey.TapText("Eternal");
             journey.Wait(0.6F);
             journey.TapText("Garage");
             journey.Wait(0.6F);
             // The first press uncovers the eternal page, and the second leads from there to the
             // home page.
             journey.PressKey(Key::Back);
             journey.Wait(0.6F);
             journey.PressKey(Key::Back);
         }},
        {"the friends from the wealth bar over bounty",
         [](GameJourney& journey) {
             journey.TapText("Bounty");
             journey.Wait(0.2F);
             journey.Tap("WealthBar/Holders/Friends");
         }},
        {"home from the bottom menu under the shop's close view",
         [](GameJourney& journey) {
             journey.GoToPage(CanvasLounge::kShopPage);
             journey.ScrollTo("ShopTanks/5");
             journey.Tap("ShopTanks/5");
             journey.Wait(0.1F);
             // The close view is 0.1 s into its opening, so its move of the camera is cut off by
             // the change of page.
             journey.Tap(CanvasLounge::mainmenu.at(CanvasLounge::kStartPage));
         }},
        {"a swipe as the arenas close",
         [](GameJourney& journey) {
             journey.TapText("Arenas");
             journey.Wait(0.6F);
             journey.PressKey(Key::Back);
             // A quick drag to the left, from 80% to 20% of the width, with no wait after the key,
             // so it meets the arenas while they close.
             journey.Drag(journey.ScreenPoint(0.8F, 0.5F), journey.ScreenPoint(0.2F, 0.5F), 0.1F);
             journey.Wait(1);
         }},
        {"the friends from the wealth bar over a chest from bounty",
         [](GameJourney& journey) {
             journey.TapText("Bounty");
             journey.Wait(0.6F);
             journey.TapText("Claim");
             journey.WaitUntil("the chest page", ChestPageShown);
             // Aims at the place of the button on the screen, since the chest page is up by now
             // and may take the tap itself.
             journey.TapAt(journey.PositionOf("WealthBar/Holders/Friends"));
             while (ChestPageShown()) {
                 // Goes through the chest by key in place of taps, pressing until the page is
                 // gone.
                 journey.PressKey(Key::Back);
                 journey.Wait(1.2F);
             }
         }},
        {"leaving the app with the garage open",
         [](GameJourney& journey) {
             journey.TapText("Garage");
             journey.Wait(0.6F);
             LeaveForLong(journey);
             // Gives the client time to sign in again before the key is pressed, so that the
             // garage gets it and not the reconnecting page.
             journey.Wait(3);
             journey.PressKey(Key::Back);
         }},
    };
    // Numbers the screenshots from 1 to 10 in the order of the roads, so a road put in between
    // renames those after it.
    int taken = 0;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        road.take(journey);
        ExpectWholeHomePage(journey, fmt::format("subpages-home-after-{}", ++taken));
    }
}

}  // namespace
}  // namespace hb
