#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "game/input/local_player.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "game/tutorial/on_boarding_io.h"
#include "presentation/pages/page_game_fly_side_text.h"
#include "tests/journeys/game_journey.h"
#include "tests/journeys/match_journey.h"

namespace hb {
namespace {

constexpr float kLethal = 1e6F;

standin::World& World(GameJourney& journey) { return journey.StandIn().Games().Latest()->world; }

standin::Tank& OwnTank(GameJourney& journey) {
    for (standin::Tank& tank : World(journey).tanks) {
        if (!tank.record.seat.userId.empty()) return tank;
    }
    throw JourneyFailure("the player has no tank on the game server");
}

standin::Tank& InPlay(GameJourney& journey, bool mate) {
    const standin::Tank& own = OwnTank(journey);
    for (standin::Tank& tank : World(journey).tanks) {
        if ((tank.team == own.team) == mate && &tank != &own && tank.IsInPlay()) return tank;
    }
    throw JourneyFailure(mate ? "no mate is in play" : "no enemy tank is in play");
}

bool BannerUp() { return PageGameFlySideText::Instance && PageGameFlySideText::Instance->object->IsActive(); }

/// Kills the tank and says whether the kill banner came up for it.
bool BannerFor(GameJourney& journey, standin::Tank& victim, standin::Tank& killer) {
    PageGameFlySideText::Hide();
    World(journey).Damage(victim, kLethal, killer);
    journey.Wait(0.6F);
    return BannerUp();
}

/// Once the match runs: the kill banner names a fallen enemy, and neither the own tank nor a mate.
void ExpectBannerOnlyForEnemies(GameJourney& journey, const std::string& name) {
    journey.WaitUntil(
        "the match to run",
        [] { return GameManager::Instance && HasAny(GameManager::Instance->bitGame, BitGame::Running); }, 30);
    journey.Wait(1);
    // Back in a match that it left, the own tank may still be a wreck.
    journey.WaitUntil("the own tank in play", [&] { return OwnTank(journey).IsInPlay(); }, 10);
    journey.Wait(0.5F);
    ASSERT_TRUE(LocalPlayer::tank);
    EXPECT_EQ(LocalPlayer::team, LocalPlayer::tank->team) << name;
    EXPECT_TRUE(BannerFor(journey, InPlay(journey, false), InPlay(journey, true))) << name << ": an enemy's death";
    journey.Screenshot(name + "-enemy-down");
    EXPECT_FALSE(BannerFor(journey, InPlay(journey, true), InPlay(journey, false))) << name << ": a mate's death";
    journey.Screenshot(name + "-mate-down");
    EXPECT_FALSE(BannerFor(journey, OwnTank(journey), InPlay(journey, false))) << name << ": the own death";
    journey.Screenshot(name + "-own-down");
}

/// The way into the first of two matches.
struct Lead {
    uint16_t arena = 1;
    uint8_t teams = 2;
    /// A new player, who wins the tutorial and then invites a friend to a party.
    bool tutorialAndParty = false;
};

/// Wins the tutorial at a stroke, from its first drive: its win opens the Battle button.
void WinTheTutorial(GameJourney& journey) {
    journey.TapText("Tutorial");
    journey.WaitForText("Welcome", 30);
    journey.TapText("Okay");
    for (const char* step : {"The enemy base", "Its defences", "Your tank"}) {
        journey.WaitForText(step);
        journey.Wait(1.5F);
        journey.TapAt(JourneyDriver::ScreenPoint(0.5F, 0.5F));
    }
    journey.WaitForText("Tap here to drive");
    OnBoardingIO::Instance->enemyBase->Damage(kLethal, LocalPlayer::tank->nid, nullptr);
    journey.WaitForText("Congratulation", 30);
    journey.TapText("Okay");
    BackToBattle(journey);
}

void InviteBotAda(GameJourney& journey) {
    journey.GoToPage(CanvasLounge::kSocialPage);
    journey.TapText("Party");
    journey.TapText("Invite");
    journey.TapText("Bot Ada");
    journey.TapText("Invite");
    journey.WaitForTextGone("A party invitation has been sent!", 3);
    journey.GoToPage(CanvasLounge::kStartPage);
}

/// A match, left while the own tank is a wreck and joined again, and after its end a new one: in each the banner comes
/// for an enemy only.
void PlayTwoMatches(const Lead& lead, const std::string& name) {
    GameJourney journey({.account = lead.tutorialAndParty ? "new" : "veteran"});
    journey.StandIn().Coordinator().Matches().anyArena = lead.arena;
    ShortenMatches(journey, 40);
    // Time enough in the joining phase for every seat to be taken.
    journey.StandIn().Games().rules.phases.joinAtLeast = 6;
    journey.ToLounge();
    if (lead.tutorialAndParty) {
        WinTheTutorial(journey);
        InviteBotAda(journey);
    }
    BattleIntoMatch(journey);
    ASSERT_EQ(GameManager::arena.teams, lead.teams) << name;
    const std::string battle = GameManager::battle_id;
    ExpectBannerOnlyForEnemies(journey, name + "-first");

    journey.Tap("Quit");
    journey.WaitForText("Do you really want to Quit?");
    journey.TapText("Okay");
    BackToBattle(journey);
    BattleIntoMatch(journey);
    ASSERT_EQ(GameManager::battle_id, battle) << name << ": the player is back in the match that they left";
    ExpectBannerOnlyForEnemies(journey, name + "-rejoined");

    journey.WaitUntil("the results", [] { return ScorePageShown(); }, 60);
    BackToBattle(journey);
    BattleIntoMatch(journey);
    ASSERT_NE(GameManager::battle_id, battle) << name << ": a new match";
    ExpectBannerOnlyForEnemies(journey, name + "-second");
}

TEST(Journey, KillBannerOnlyForEnemiesInTwoTeams) { PlayTwoMatches({.arena = 1, .teams = 2}, "kill-banner-2"); }
TEST(Journey, KillBannerOnlyForEnemiesInFourTeamsAfterTheTutorialInAParty) {
    PlayTwoMatches({.arena = 3, .teams = 4, .tutorialAndParty = true}, "kill-banner-4");
}

}  // namespace
}  // namespace hb
