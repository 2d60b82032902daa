#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/data.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "game/match/game_manager.h"
#include "lounge/score/page_score.h"
#include "lounge/settings/page_credits.h"
#include "lounge/settings/page_my_settings.h"
#include "platform/render/bitmap.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/scroll_view.h"
#include "tests/journeys/game_journey.h"
#include "tests/journeys/hud_checks.h"
#include "tests/journeys/layout_checks.h"
#include "tests/journeys/staged_battle.h"

namespace hb {
namespace {

using testing::IsEmpty;

bool Shown(const char* name) {
    const Ref<SceneObject> page = Scenes::Find(name);
    return page && page->IsActive();
}

Bitmap Look(GameJourney& journey, const std::string& name) {
    Bitmap picture = journey.Screenshot(name);
    EXPECT_THAT(journey.TruncatedTexts(), IsEmpty()) << name;
    return picture;
}

std::optional<Area> ScreenAreaOf(SceneObject& element) {
    return Canvas::ScreenAreaOf(element, Rect::Of(&element)->LocalArea());
}

/// The rows of the results that show whole in the list, as it stands.
std::vector<Ref<SceneObject>> WholeRows(const PageScore& score) {
    SceneObject& list = *score.scrollRect->object;
    const std::optional<Area> viewport = Canvas::ScreenAreaOf(list, list.GetComponent<Mask>()->Window());
    std::vector<Ref<SceneObject>> whole;
    for (const Ref<SceneObject>& row : score.scoreTransform->Children()) {
        const std::optional<Area> area = row->IsActive() ? ScreenAreaOf(*row) : std::nullopt;
        if (viewport && area && !RunsOut(*area, *viewport, {true, true})) whole.push_back(row);
    }
    return whole;
}

bool IsOwnRow(const Ref<SceneObject>& row) { return row->FindDescendant("ImageRayMe")->IsActive(); }

/// The list of results keeps room, on every screen, for as many rows as a phone shows: one team of three and more.
/// The mark of the player's own row keeps to the row's rounded outline: at the row's corner the screen looks as at
/// the corner of another row of the same team.
void ExpectResultsListFits(const Bitmap& picture, const PageScore& score, const std::string& name) {
    constexpr std::size_t kLeastWholeRows = 4;
    const std::vector<Ref<SceneObject>> whole = WholeRows(score);
    EXPECT_GE(whole.size(), kLeastWholeRows) << name << ": too few rows of the results show whole";

    const auto own = std::ranges::find_if(whole, IsOwnRow);
    ASSERT_NE(own, whole.end()) << name << ": the own row does not show whole";
    const Color team = (*own)->GetComponent<Image>()->color;
    const auto mate = std::ranges::find_if(whole, [&](const Ref<SceneObject>& row) {
        return !IsOwnRow(row) && row->GetComponent<Image>()->color == team;
    });
    ASSERT_NE(mate, whole.end()) << name << ": no other row of the own team shows whole";
    const auto corner = [&](SceneObject& row) {
        const Area area = *ScreenAreaOf(row);
        const float unit = area.Size().x / Rect::Of(&row)->Size().x;
        const Vec2 topLeft(area.min.x, area.max.y);
        return MeanColour(picture, {topLeft + Vec2(4, -8) * unit, topLeft + Vec2(8, -4) * unit});
    };
    const Color mine = corner(**own);
    const Color theirs = corner(**mate);
    EXPECT_LT(glm::distance(Vec3(mine.r, mine.g, mine.b), Vec3(theirs.r, theirs.g, theirs.b)), 0.08F)
        << name << ": the own row's mark runs out at the row's corner, #" << mine.ToHex() << " where another row has #"
        << theirs.ToHex();
}

/// The rows of one team are told from the other team's at a glance: the band above the names takes its team's colour,
/// clearly apart from the other team's and close to a team-mate's.
void ExpectTeamsApart(const Bitmap& picture, const PageScore& score, const std::string& name) {
    const auto band = [&](const Ref<SceneObject>& row) {
        const Area area = *ScreenAreaOf(*row);
        const float unit = area.Size().x / Rect::Of(row.Get())->Size().x;
        const Vec2 topLeft(area.min.x, area.max.y);
        const Color mean = MeanColour(picture, {topLeft + Vec2(110, -12) * unit, topLeft + Vec2(280, -6) * unit});
        return Vec3(mean.r, mean.g, mean.b);
    };
    std::map<std::string, std::vector<Vec3>> teams;
    for (const Ref<SceneObject>& row : WholeRows(score)) {
        if (!IsOwnRow(row)) teams[row->GetComponent<Image>()->color.ToHex()].push_back(band(row));
    }
    ASSERT_EQ(teams.size(), 2U) << name << ": rows of both teams show whole";
    const std::vector<Vec3>& one = teams.begin()->second;
    const std::vector<Vec3>& other = teams.rbegin()->second;
    for (const Vec3& mine : one) {
        for (const Vec3& theirs : other) {
            EXPECT_GT(glm::distance(mine, theirs), 0.25F) << name << ": the teams' rows look alike";
        }
        EXPECT_LT(glm::distance(mine, one.front()), 0.05F) << name << ": one team's rows differ";
    }
}

/// Every page of the progression that is not a lounge page of its own, on one screen.
void ShowThePages(const JourneyOptions& screen, const std::string& size) {
    GameJourney journey({.screen = screen});
    journey.StandIn().Web().Misbehave("/score", standin::WebFault::Replace(kStagedBattleScore));
    journey.ToLounge();

    GameManager::battle_id = "a staged battle";
    CanvasManager::pageScore->SetActive(true);
    journey.WaitForText("Continue");
    journey.Wait(2);
    const Ref<PageScore> score = CanvasManager::pageScore;
    const Bitmap results = Look(journey, "pages-" + size + "-score");
    ExpectResultsListFits(results, *score, "pages-" + size + "-score");
    ExpectTeamsApart(results, *score, "pages-" + size + "-score");
    // Each row, the own one among them, read through from the top of the list to its foot.
    for (const float at : {1.0F, 0.8F, 0.5F, 0.0F}) {
        score->scrollRect->SetVerticalNormalizedPosition(at);
        journey.Wait(0.3F);
        const std::string view = "pages-" + size + "-score-at-" + std::to_string(static_cast<int>(at * 100));
        Look(journey, view);
        ExpectRowsReadable(journey, view, *score->scoreTransform);
        ExpectColumnsApart(view, *score->scoreTransform);
        ExpectLabelsReadable(view, score->object);
    }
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
    journey.StandIn().Web().Misbehave("/score", standin::WebFault::Replace(kStagedBattleScore));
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

/// The "/score" reply of a battle of twelve, four teams of three, with the player's own row at `own`.
std::string TwelvePlayerScore(std::size_t own) {
    constexpr std::size_t kPlayers = 12;
    constexpr std::array<int, 4> kTeams{1, 2, 4, 8};
    std::string stats;
    for (std::size_t seat = 0; seat < kPlayers; ++seat) {
        const bool me = seat == own;
        stats += fmt::format(
            R"({}{{"me": {}, "tank_id": {}, "skin": {}, "username": "{}", "team": {}, "deaths": {}, "takedowns": {},)"
            R"( "damage": {}, "healing": 0, "xp": {}, "gold": {}, "gems": 0, "energy": 0, "loot": 0, "bit": 0}})",
            seat == 0 ? "" : ",", me ? "true" : "false", seat % 8 + 1, (seat % 6 + 1) * 8192,
            me ? "Pilot 1" : "Bot " + std::to_string(seat), kTeams[seat / 3], seat % 5, seat % 7, 800 + seat * 37,
            100 + seat * 10, me ? 50 : 0);
    }
    return R"({"stats": [)" + stats + "]}";
}

/// After a battle of twelve the results open on as many rows as a phone shows of one team and the next, and on the
/// player's own row and team-mates whole wherever they lie in the list: at its top, or scrolled no further than brings
/// them in. The own row may come first of its team, as it does for a team whose base fell: its mates follow it.
void ShowTwelveResults(const JourneyOptions& screen, const std::string& size) {
    constexpr std::size_t kLeastWholeRows = 6;
    constexpr std::size_t kTeamSize = 3;
    GameJourney journey({.screen = screen});
    journey.ToLounge();
    for (const std::size_t own : {std::size_t{0}, std::size_t{6}, std::size_t{7}, std::size_t{11}}) {
        const std::string name = "results-" + size + "-own-" + std::to_string(own + 1);
        journey.StandIn().Web().Behave();
        journey.StandIn().Web().Misbehave("/score", standin::WebFault::Replace(TwelvePlayerScore(own)));
        GameManager::battle_id = "a battle of twelve, " + std::to_string(own);
        CanvasManager::pageScore->SetActive(true);
        journey.WaitForText("Continue");
        journey.Wait(1);
        const Ref<PageScore> score = CanvasManager::pageScore;
        Look(journey, name);
        const std::vector<Ref<SceneObject>> whole = WholeRows(*score);
        EXPECT_GE(whole.size(), kLeastWholeRows) << name << ": too few rows of the results show whole";
        EXPECT_TRUE(std::ranges::any_of(whole, IsOwnRow)) << name << ": the own row does not show whole";
        const float at = score->scrollRect->VerticalNormalizedPosition();
        EXPECT_GE(at, -0.001F) << name << ": the list is scrolled past its foot";
        EXPECT_LE(at, 1.001F) << name << ": the list is scrolled past its top";
        if (own == 0) EXPECT_NEAR(at, 1, 0.001F) << name << ": the list does not open at its top";
        const std::vector<Ref<SceneObject>> rows = score->scoreTransform->Children();
        const std::size_t teamStart = own / kTeamSize * kTeamSize;
        for (std::size_t mate = teamStart; mate < teamStart + kTeamSize; ++mate) {
            EXPECT_THAT(whole, testing::Contains(rows[mate])) << name << ": row " << mate + 1 << " of the own team is "
                                                              << "out of sight";
        }
        // Scrolled no further than it must: once it leaves the top, the own team's last row is the last whole one.
        if (at < 0.999F) {
            EXPECT_EQ(whole.back(), rows[teamStart + kTeamSize - 1]) << name << ": the list scrolled past the own team";
        }
        ExpectLabelsReadable(name, score->object);
        ExpectRowsReadable(journey, name, *score->scoreTransform);
        ExpectColumnsApart(name, *score->scoreTransform);
        journey.TapText("Continue");
        journey.WaitUntil("the lounge", [] { return !CanvasManager::pageScore->object->IsActive(); });
    }
}

TEST(Journey, TwelveResultsOnAPhone) { ShowTwelveResults(kPhone, "phone"); }
TEST(Journey, TwelveResultsOnATallPhone) { ShowTwelveResults(kTallPhone, "tall"); }
TEST(Journey, TwelveResultsOnATablet) { ShowTwelveResults(kTablet, "tablet"); }

TEST(Journey, ProgressionPagesOnAPhone) { ShowThePages(kPhone, "phone"); }
TEST(Journey, ProgressionPagesOnATallPhone) { ShowThePages(kTallPhone, "tall"); }
TEST(Journey, ProgressionPagesOnATablet) { ShowThePages(kTablet, "tablet"); }

}  // namespace
}  // namespace hb
