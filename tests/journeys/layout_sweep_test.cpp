#include <gmock/gmock.h>

#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/page_message_box.h"
#include "game/match/game_manager.h"
#include "lounge/score/page_score.h"
#include "platform/scene/scenes.h"
#include "platform/ui/back_key.h"
#include "platform/ui/widgets/button.h"
#include "tests/journeys/game_journey.h"
#include "tests/journeys/layout_checks.h"
#include "tests/journeys/staged_battle.h"

// Opens every page of the lounge at each of the three screen shapes, and checks by what is on the screen that no
// shown text is cut by the screen or by a mask that holds it, and that no two shown texts lie on each other.
namespace hb {
namespace {

/// Labels that may be cut or lie on others by design, each as a part of its path, with the reason.
const std::vector<std::string_view> kByDesign = {
    // The credits crawl up the screen, in from its bottom edge and out under the heading.
    "PageCredits/Scroll/Text/",
};
/// Buttons whose shapes run off the screen by design, in the same way.
const std::vector<std::string_view> kButtonsByDesign = {
    // The tabs of the bottom menu run off its lower edge, so that they read as fixed to the screen's.
    "LoungeMenu/Content/",
};

std::string Frontmost() {
    const Ref<BackKey> key = BackKey::Frontmost();
    return key ? key->object->name : "";
}

bool Shown(const char* name) {
    const Ref<SceneObject> page = Scenes::Find(name);
    return page && page->IsActiveInHierarchy();
}

bool Names(const std::vector<std::string_view>& parts, const SceneObject& element) {
    const std::string path = "/" + element.Path();
    return std::ranges::any_of(parts, [&](std::string_view part) { return path.find(part) != std::string::npos; });
}

/// What a player sees: a window that covers the lounge, or else all of it and the bars over it.
bool InFront(SceneObject& element) {
    const Ref<BackKey> key = BackKey::Frontmost();
    const Ref<SceneObject> lounge = Scenes::Find("CanvasLounge");
    const bool covered = key && lounge && !key->object->IsWithin(lounge.Get()) && !element.IsWithin(key->object.Get());
    return !covered && !Names(kByDesign, element);
}

/// What the sweep looks at: what is in front, but for what is cut or covered by design.
bool InView(SceneObject& element) {
    return InFront(element) && (!element.GetComponent<Button>() || !Names(kButtonsByDesign, element));
}

struct Page {
    std::string name;
    std::function<void(GameJourney&)> open;
    /// What shows once it is open.
    std::function<bool()> ready;
};

void OpenSettings(GameJourney& journey) {
    journey.Tap("CanvasOverlay/Settings");
    journey.WaitForText("Save");
}

auto FrontmostIs(std::string name) {
    return [name] { return Frontmost() == name; };
}

const std::vector<Page>& Pages() {
    static const std::vector<Page> pages = {
        {"home", [](GameJourney&) {}, FrontmostIs("PageStart")},
        {"shop", [](GameJourney& journey) { journey.GoToPage(CanvasLounge::kShopPage); }, FrontmostIs("PageShop")},
        {"shop-bottom",
         [](GameJourney& journey) {
             journey.GoToPage(CanvasLounge::kShopPage);
             journey.ScrollTo("ShopGems");
         },
         FrontmostIs("PageShop")},
        {"shop-tank",
         [](GameJourney& journey) {
             journey.GoToPage(CanvasLounge::kShopPage);
             journey.ScrollTo("ShopTanks/5");
             journey.Tap("ShopTanks/5");
         },
         FrontmostIs("Zoomed")},
        {"tanks", [](GameJourney& journey) { journey.GoToPage(CanvasLounge::kAbilityPage); },
         FrontmostIs("PageAbility")},
        {"chat", [](GameJourney& journey) { journey.GoToPage(CanvasLounge::kChatPage); }, FrontmostIs("PageChat")},
        {"social", [](GameJourney& journey) { journey.GoToPage(CanvasLounge::kSocialPage); },
         FrontmostIs("PageSocial")},
        {"garage", [](GameJourney& journey) { journey.TapText("Garage"); }, FrontmostIs("PageGarage")},
        {"arenas", [](GameJourney& journey) { journey.TapText("Arenas"); }, FrontmostIs("PageArena")},
        {"eternal", [](GameJourney& journey) { journey.TapText("Eternal"); }, FrontmostIs("PageEternal")},
        {"bounty", [](GameJourney& journey) { journey.TapText("Bounty"); }, FrontmostIs("PageBounty")},
        {"chest",
         [](GameJourney& journey) {
             journey.TapText("Bounty");
             journey.Wait(1);
             journey.TapText("Claim");
         },
         FrontmostIs("PageLootBox")},
        {"settings", OpenSettings, FrontmostIs("PageMySettings")},
        {"credits",
         [](GameJourney& journey) {
             OpenSettings(journey);
             journey.TapText("Credits");
             // It fades in over the lounge, and then stands in its place.
             journey.Wait(3);
         },
         FrontmostIs("PageCredits")},
        {"feedback",
         [](GameJourney& journey) {
             OpenSettings(journey);
             journey.TapText("Feedback");
         },
         FrontmostIs("PageFeedback")},
        {"box",
         [](GameJourney&) {
             PageMessageBox::Instance->Show(
                 {.title = "Not enough gold", .message = "Buy more gold in the shop?", .buttonActive = {0, 1}});
         },
         FrontmostIs("PageMessageBox")},
        {"ad",
         [](GameJourney& journey) {
             journey.WaitForText("Free", 10);
             journey.TapText("Free");
         },
         [] { return static_cast<bool>(Scenes::Find("RewardedAd")); }},
        {"score",
         [](GameJourney& journey) {
             GameManager::battle_id = "a staged battle";
             CanvasManager::pageScore->SetActive(true);
             journey.WaitForText("Continue");
             // Until its numbers have counted up.
             journey.Wait(2);
         },
         [] { return Shown("PageScore"); }},
    };
    return pages;
}

/// Back to the home page with nothing open over it.
void CloseAll(GameJourney& journey) {
    for (int presses = 0; presses < 4 && Frontmost() != "PageStart"; ++presses) {
        if (Shown("PageScore")) {
            journey.TapText("Continue");
        } else {
            journey.PressKey(Key::Back);
        }
        journey.Wait(0.6F);
    }
    journey.WaitUntil("the home page alone", FrontmostIs("PageStart"));
}

void SweepThePages(const JourneyOptions& screen, const std::string& shape) {
    GameJourney journey({.screen = screen});
    journey.StandIn().Web().Misbehave("/score", standin::WebFault::Replace(kStagedBattleScore));
    journey.ToLounge();
    journey.WaitUntil("the home page alone", FrontmostIs("PageStart"));
    for (const Page& page : Pages()) {
        SCOPED_TRACE(page.name);
        page.open(journey);
        journey.WaitUntil(page.name, page.ready);
        journey.Wait(1);
        journey.Screenshot("layout-" + shape + "-" + page.name);
        EXPECT_THAT(LayoutFaults(InView), testing::IsEmpty()) << page.name << " at " << shape;
        CloseAll(journey);
    }
}

}  // namespace

TEST(Journey, LayoutOnAPhone) { SweepThePages(kPhone, "phone"); }
TEST(Journey, LayoutOnATallPhone) { SweepThePages(kTallPhone, "tall"); }
TEST(Journey, LayoutOnATablet) { SweepThePages(kTablet, "tablet"); }

}  // namespace hb
