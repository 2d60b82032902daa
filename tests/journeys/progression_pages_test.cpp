#include <gmock/gmock.h>

#include "core/data/data.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "game/match/game_manager.h"
#include "lounge/score/page_score.h"
#include "lounge/settings/page_credits.h"
#include "lounge/settings/page_my_settings.h"
#include "platform/scene/scenes.h"
#include "tests/journeys/game_journey.h"

namespace hb {
namespace {

using testing::IsEmpty;

/// A battle of six, with the player's own row, a level-up's worth of XP and a chest.
constexpr const char* kScore = R"({"stats": [
  {"me": false, "tank_id": 1, "skin": 8192, "username": "Bot Onyx", "team": 2, "deaths": 3, "takedowns": 5, "damage": 18450, "healing": 0, "xp": 240, "gold": 0, "gems": 0, "energy": 0, "loot": 0, "bit": 0},
  {"me": true, "tank_id": 2, "skin": 16384, "username": "Pilot 1", "team": 1, "deaths": 1, "takedowns": 7, "damage": 23120, "healing": 3400, "xp": 660, "gold": 180, "gems": 3, "energy": 12, "loot": 16, "bit": 0},
  {"me": false, "tank_id": 3, "skin": 24576, "username": "Bot Dash", "team": 1, "deaths": 4, "takedowns": 2, "damage": 9050, "healing": 12900, "xp": 180, "gold": 0, "gems": 0, "energy": 0, "loot": 0, "bit": 0},
  {"me": false, "tank_id": 4, "skin": 32768, "username": "Bot Echo", "team": 2, "deaths": 6, "takedowns": 1, "damage": 7770, "healing": 0, "xp": 120, "gold": 0, "gems": 0, "energy": 0, "loot": 0, "bit": 0},
  {"me": false, "tank_id": 5, "skin": 40960, "username": "Bot Flint", "team": 1, "deaths": 2, "takedowns": 3, "damage": 12000, "healing": 800, "xp": 200, "gold": 0, "gems": 0, "energy": 0, "loot": 0, "bit": 0},
  {"me": false, "tank_id": 6, "skin": 49152, "username": "Bot Gale", "team": 2, "deaths": 5, "takedowns": 0, "damage": 4300, "healing": 0, "xp": 90, "gold": 0, "gems": 0, "energy": 0, "loot": 0, "bit": 0}]})";

bool Shown(const char* name) {
    const Ref<SceneObject> page = Scenes::Find(name);
    return page && page->IsActive();
}

void Look(GameJourney& journey, const std::string& name) {
    journey.Screenshot(name);
    EXPECT_THAT(journey.TruncatedTexts(), IsEmpty()) << name;
}

/// Every page of the progression that is not a lounge page of its own, on one screen.
void ShowThePages(const JourneyOptions& screen, const std::string& size) {
    GameJourney journey({.screen = screen});
    journey.StandIn().Web().Misbehave("/score", standin::WebFault::Replace(kScore));
    journey.ToLounge();

    GameManager::battle_id = "a staged battle";
    CanvasManager::pageScore->SetActive(true);
    journey.WaitForText("Continue");
    journey.Wait(2);
    Look(journey, "pages-" + size + "-score");
    journey.TapText("Continue");
    journey.WaitUntil("the lounge", [] { return !CanvasManager::pageScore->object->IsActive(); });

    journey.Tap("CanvasOverlay/Settings");
    journey.WaitForText("Save");
    journey.Wait(0.5F);
    Look(journey, "pages-" + size + "-settings");
    journey.TapText("Credits");
    journey.WaitUntil("the credits", [] { return Shown("PageCredits"); });
    journey.Wait(8);
    Look(journey, "pages-" + size + "-credits");
    journey.Tap("PageCredits/Close");
    journey.WaitUntil("the lounge", [] { return !Shown("PageCredits"); });
    journey.Wait(0.5F);

    for (const auto& [button, page] :
         {std::pair{"Arenas", "PageArena"}, {"Eternal", "PageEternal"}, {"Bounty", "PageBounty"}}) {
        journey.TapText(button);
        journey.WaitUntil(page, [] { return CanvasLounge::subpageActive; });
        journey.Wait(0.8F);
        Look(journey, "pages-" + size + "-" + page);
        journey.Tap(std::string(page) + "/Back");
        journey.WaitUntil("the start page", [] { return !CanvasLounge::subpageActive; });
        journey.Wait(0.5F);
    }

    journey.WaitForText("Free");
    journey.TapText("Free");
    journey.WaitForText("Skip");
    journey.Wait(0.5F);
    Look(journey, "pages-" + size + "-ad");
    journey.WaitForText("Collect", 10);
    Look(journey, "pages-" + size + "-ad-watched");
}

void ShowResults(GameJourney& journey, const std::string& battle) {
    GameManager::battle_id = battle;
    CanvasManager::pageScore->SetActive(true);
    journey.WaitForText("Continue");
    journey.TapText("Continue");
    journey.WaitUntil("the lounge", [] { return !CanvasManager::pageScore->object->IsActive(); });
}

TEST(Journey, ABattleIsCreditedOnce) {
    GameJourney journey;
    journey.StandIn().Web().Misbehave("/score", standin::WebFault::Replace(kScore));
    journey.ToLounge();
    const uint32_t gold = Data::user.gold;
    const uint32_t xp = Data::user.xp;

    ShowResults(journey, "first");
    EXPECT_EQ(Data::user.gold, gold + 180);
    EXPECT_EQ(Data::user.xp, xp + 660);
    // The same result again, as when the page is opened twice for one battle: shown, not credited.
    ShowResults(journey, "first");
    EXPECT_EQ(Data::user.gold, gold + 180);
    EXPECT_EQ(Data::user.xp, xp + 660);
    ShowResults(journey, "second");
    EXPECT_EQ(Data::user.gold, gold + 360);
    EXPECT_EQ(Data::user.xp, xp + 1320);
}

TEST(Journey, ProgressionPagesOnAPhone) { ShowThePages(kPhone, "phone"); }
TEST(Journey, ProgressionPagesOnATallPhone) { ShowThePages(kTallPhone, "tall"); }
TEST(Journey, ProgressionPagesOnATablet) { ShowThePages(kTablet, "tablet"); }

}  // namespace
}  // namespace hb
