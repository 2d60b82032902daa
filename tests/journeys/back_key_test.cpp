#include "platform/ui/back_key.h"
#include "backend/coordinator/game_coordinator.h"
#include "core/data/data.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/page_message_box.h"
#include "game/match/game_manager.h"
#include "lounge/chests/page_loot_box.h"
#include "lounge/tanks/my_tank_selector.h"
#include "platform/scene/scenes.h"
#include "tests/journeys/match_journey.h"
#include "tests/support/screen_search.h"

namespace hb {
namespace {

std::string Frontmost() {
    const Ref<BackKey> key = BackKey::Frontmost();
    return key ? key->object->name : "";
}

/// The back key reaches `name` now: it is the frontmost page, or a shown part of it.
bool Reaches(const std::string& name) {
    const Ref<BackKey> key = BackKey::Frontmost();
    if (!key) return false;
    if (key->object->name == name) return true;
    const Ref<SceneObject> part = Scenes::Find(name);
    if (!part || !IsShown(*part)) return false;
    for (Ref<SceneObject> at = part->Parent(); at; at = at->Parent()) {
        if (at == key->object) return true;
    }
    return false;
}

bool AdShown() { return static_cast<bool>(Scenes::Find("RewardedAd")); }

/// How a player opens something from the home page, and what each press of the back key then closes, in turn: a
/// page, or a part of one that was stepped into, which gives way to the part that it was reached from.
struct Opened {
    std::string name;
    std::function<void(GameJourney&)> open;
    std::vector<std::string> closes;
    /// What must hold once it is closed, if anything beyond the home page being back whole.
    std::function<void(GameJourney&)> after;
};

void OpenSettings(GameJourney& journey) { journey.Tap("CanvasOverlay/Settings"); }

const std::vector<Opened>& Everything() {
    static const std::vector<Opened> everything = {
        {"garage", [](GameJourney& journey) { journey.TapText("Garage"); }, {"PageGarage"}},
        {"arenas", [](GameJourney& journey) { journey.TapText("Arenas"); }, {"PageArena"}},
        {"eternal", [](GameJourney& journey) { journey.TapText("Eternal"); }, {"PageEternal"}},
        {"chest",
         [](GameJourney& journey) {
             journey.TapText("Bounty");
             journey.Wait(1);
             journey.TapText("Claim");
         },
         {"PageLootBox"},
         [](GameJourney& journey) {
             // Skipping the cards still credits the chest, once.
             EXPECT_EQ(journey.StandIn().Web().Requests("/myLoot").size(), 1U);
             EXPECT_EQ(Data::user.gold, PageLootBox::loot.gold);
         }},
        {"settings", OpenSettings, {"PageMySettings"}},
        {"credits",
         [](GameJourney& journey) {
             OpenSettings(journey);
             journey.TapText("Credits");
         },
         {"PageCredits"}},
        {"feedback",
         [](GameJourney& journey) {
             OpenSettings(journey);
             journey.TapText("Feedback");
         },
         {"PageFeedback"}},
        {"box",
         [](GameJourney&) {
             PageMessageBox::Instance->Show({.title = "Hello", .message = "A box", .buttonActive = {0, 1}});
         },
         {"PageMessageBox"}},
        {"shop-tank",
         [](GameJourney& journey) {
             journey.GoToPage(CanvasLounge::kShopPage);
             journey.ScrollTo("ShopTanks/5");
             journey.Tap("ShopTanks/5");
         },
         {"Zoomed", "PageShop"}},
        {"social",
         [](GameJourney& journey) {
             journey.GoToPage(CanvasLounge::kSocialPage);
             journey.Tap("Search/Entry/Word");
             journey.Type("Bot");
             journey.Tap("Search/Entry/Find");
             journey.WaitForText("Showing #1 out of 3 results");
         },
         // The result bar closes first, back to the search entry, and the page with the next press.
         {"Result", "PageSocial"},
         [](GameJourney& journey) {
             journey.GoToPage(CanvasLounge::kSocialPage);
             journey.WaitForObject("Search/Entry/Find");
             journey.GoToPage(CanvasLounge::kStartPage);
         }},
        {"party-player",
         [](GameJourney& journey) {
             journey.TapText("Party");
             journey.WaitForText("Players you can invite");
             journey.TapText("Bot Ada");
             journey.WaitForText("Invite this player to play with you!");
         },
         // The player's page goes back to the list it was picked from, the box closes with the next press, and the
         // social page that it was opened over with the one after.
         {"Invitation", "Suggestions", "PageSocial"}},
        {"chat", [](GameJourney& journey) { journey.GoToPage(CanvasLounge::kChatPage); }, {"PageChat"}},
        {"tanks", [](GameJourney& journey) { journey.GoToPage(CanvasLounge::kAbilityPage); }, {"PageAbility"}},
        {"ad",
         [](GameJourney& journey) {
             journey.WaitForText("Free", 10);
             journey.TapText("Free");
             journey.WaitUntil("the ad", AdShown);
         },
         {"RewardedAd"}},
    };
    return everything;
}

/// Opens each thing from the home page and presses the back key until the home page is left with nothing open over
/// it; then the key quits.
void PressBackOnEverything(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.screen = screen});
    journey.ToLounge();
    journey.WaitUntil("the home page alone", [] { return Frontmost() == "PageStart"; });
    for (const Opened& opened : Everything()) {
        SCOPED_TRACE(opened.name);
        opened.open(journey);
        journey.WaitUntil("it to open", [&] { return Reaches(opened.closes.front()); });
        journey.Wait(1);
        journey.Screenshot(name + "-" + opened.name);
        for (const std::string& page : opened.closes) {
            journey.WaitUntil(page, [&] { return Reaches(page); });
            journey.PressKey(Key::Back);
            // Closed at once and whole: no card or hint of it stays on the screen while it plays itself out.
            journey.Wait(0.5F);
            const Ref<SceneObject> left = Scenes::Find(page);
            EXPECT_FALSE(left && IsShown(*left)) << page << " still shows";
            journey.WaitUntil(page + " to close", [&] { return !Reaches(page); });
            if (page != opened.closes.back()) journey.Screenshot(name + "-" + opened.name + "-without-" + page);
        }
        journey.WaitUntil("the home page alone again", [] { return Frontmost() == "PageStart"; });
        // Whatever took the own-tank carousel away gives it back.
        journey.Wait(0.5F);
        journey.Screenshot(name + "-" + opened.name + "-closed");
        EXPECT_TRUE(IsShown(*MyTankSelector::Instance->object)) << "the carousel is back";
        if (opened.after) opened.after(journey);
        EXPECT_EQ(CanvasLounge::currentIndex, CanvasLounge::kStartPage);
        EXPECT_FALSE(FrameLoop::IsQuitting());
        journey.Wait(0.5F);
    }
    // The ad was skipped, as by its Skip button: no award is claimed, the game runs on, and the offer is back.
    EXPECT_FALSE(FrameLoop::IsPaused());
    journey.WaitForText("Free", 10);
    EXPECT_TRUE(journey.StandIn().Web().Requests("/award").empty());

    journey.Screenshot(name + "-home");
    journey.PressKey(Key::Back);
    EXPECT_TRUE(FrameLoop::IsQuitting());
}

TEST(Journey, BackKeyOnAPhone) { PressBackOnEverything(kPhone, "back-phone"); }
TEST(Journey, BackKeyOnATallPhone) { PressBackOnEverything(kTallPhone, "back-tall"); }
TEST(Journey, BackKeyOnATablet) { PressBackOnEverything(kTablet, "back-tablet"); }

/// In a match the back key asks whether to leave, and a second press keeps playing.
void PressBackInAMatch(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.screen = screen});
    journey.ToLounge();
    GameCoordinator::Instance->FindMatch(0);
    journey.WaitUntil("the match", [] { return GameManager::Instance && Frontmost() == "PageGame"; }, kLoadingSeconds);
    journey.Wait(1);
    journey.PressKey(Key::Back);
    journey.WaitForText("Do you really want to Quit?");
    journey.Screenshot(name);
    journey.PressKey(Key::Back);
    journey.WaitUntil("the match again", [] { return Frontmost() == "PageGame"; });
    EXPECT_TRUE(GameManager::Instance);
    EXPECT_FALSE(FrameLoop::IsQuitting());

    journey.PressKey(Key::Back);
    journey.WaitForText("Do you really want to Quit?");
    journey.Tap("PageMessageBox/Panel/Buttons/Okay");
    journey.WaitUntil("the lounge", [] { return CanvasLounge::IsUp() && !GameManager::Instance; }, 30);
    EXPECT_FALSE(FrameLoop::IsQuitting());
}

TEST(Journey, BackKeyInAMatchOnAPhone) { PressBackInAMatch(kPhone, "back-match-phone"); }
TEST(Journey, BackKeyInAMatchOnATallPhone) { PressBackInAMatch(kTallPhone, "back-match-tall"); }
TEST(Journey, BackKeyInAMatchOnATablet) { PressBackInAMatch(kTablet, "back-match-tablet"); }

}  // namespace
}  // namespace hb
