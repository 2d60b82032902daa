#include "game/match/game_manager.h"
#include "net/loading/game_visuals.h"
#include "tests/journeys/match_journey.h"

namespace hb {
namespace {

/// The stand-in's arenas, by their number of teams.
constexpr uint16_t kTwoTeams = 1;
constexpr uint16_t kThreeTeams = 2;
constexpr uint16_t kFourTeams = 3;

bool Logged(const GameJourney& journey, std::string_view part) {
    return std::ranges::any_of(journey.logLines,
                               [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

void PressBattle(GameJourney& journey, uint16_t arena) {
    journey.StandIn().Coordinator().Matches().anyArena = arena;
    journey.WaitUntil("the Battle button", [&] { return InLoungeWithBattle(journey); }, 30);
    journey.TapText("Battle");
}

void WaitForLounge(GameJourney& journey, float seconds = 60) {
    journey.WaitUntil("the lounge, ready for another battle", [&] { return InLoungeWithBattle(journey); }, seconds);
    // A match that ended shows its results over the lounge until the player goes on.
    if (ScorePageShown()) {
        journey.WaitForText("Continue");
        journey.TapText("Continue");
        journey.WaitUntil("the results to close", [] { return !ScorePageShown(); });
    }
}

/// From the press of Battle to the lounge, through every phase that the server sends.
void PlayMatch(GameJourney& journey, uint16_t arena, const std::string& name, bool screenshots) {
    PressBattle(journey, arena);
    journey.WaitUntil("the arena to load", LoadingPageUp, kLoadingSeconds);
    // The bar fills as the arena's scenes load, and again as the server's structures arrive.
    journey.WaitUntil(
        "the loading bar to fill", [] { return LoadingPageUp() && GameVisuals::LoadedCount > 0; }, kLoadingSeconds);
    if (screenshots) journey.Screenshot(name + "-loading");

    journey.WaitUntil(
        "the roster of joining players", [] { return InPhase(BitGame::Joining) && !LoadingPageUp(); }, kLoadingSeconds);
    if (screenshots) {
        journey.Wait(1);
        journey.Screenshot(name + "-joining");
    }

    journey.WaitUntil("the waiting room", [] { return InPhase(BitGame::Waiting); }, 30);
    EXPECT_FALSE(GameManager::teamsAlive.empty());
    if (screenshots) journey.Screenshot(name + "-waiting");

    journey.WaitUntil("the countdown", [] { return InPhase(BitGame::Countdown); }, 20);
    if (screenshots) {
        journey.Wait(1.5F);
        journey.Screenshot(name + "-countdown");
    }

    journey.WaitUntil("the match to run", [] { return InPhase(BitGame::Running); }, 20);
    journey.Wait(3);
    journey.Screenshot(name + "-running");
    EXPECT_EQ(GameManager::teamsAlive.size(), GameManager::arena.teams);

    journey.WaitUntil("the game over", [] { return InPhase(BitGame::GameOver); }, 60);
    if (screenshots) {
        journey.Wait(1);
        journey.Screenshot(name + "-game-over");
    }
    WaitForLounge(journey);
}

TEST(Journey, MatchPhases) {
    GameJourney journey;
    ShortenMatches(journey);
    journey.ToLounge();

    PlayMatch(journey, kTwoTeams, "match-two-teams", true);
    EXPECT_EQ(GameManager::arena.teams, 2);
    PlayMatch(journey, kThreeTeams, "match-three-teams", false);
    EXPECT_EQ(GameManager::arena.teams, 3);
    journey.Screenshot("match-lounge-after");
}

TEST(Journey, AnArenaForFourTeams) {
    GameJourney journey;
    ShortenMatches(journey);
    journey.ToLounge();
    PlayMatch(journey, kFourTeams, "match-four-teams", false);
    EXPECT_EQ(GameManager::arena.teams, 4);
}

/// After a match that could not be had, Battle must lead into a match again.
void BattleWorksAgain(GameJourney& journey, const std::string& name) {
    WaitForLounge(journey, 90);
    journey.Screenshot(name);
    journey.StandIn().Games().options = {.gametime = 12, .scriptedTanksPlay = false};
    PressBattle(journey, kTwoTeams);
    journey.WaitUntil(
        "the match to run again", [] { return InPhase(BitGame::Running) && !LoadingPageUp(); }, kLoadingSeconds + 20);
}

/// A game server that fails in one way: the match is left on the loading page, and the next one runs. `error` is the
/// error that the failure logs, `logged` a line that shows it happened; either may be empty.
template <class Fault>
void FaultEndsInTheLounge(Fault fault, const std::string& screenshot, const std::string& error,
                          const std::string& logged) {
    GameJourney journey;
    if (!error.empty()) journey.ExpectError(error);
    fault(journey.StandIn().Games().options);
    journey.ToLounge();
    PressBattle(journey, kTwoTeams);
    journey.WaitUntil("the arena to load", LoadingPageUp, kLoadingSeconds);
    BattleWorksAgain(journey, screenshot);
    if (!logged.empty()) EXPECT_TRUE(Logged(journey, logged));
}

TEST(Journey, AClosedPortEndsInTheLounge) {
    FaultEndsInTheLounge([](auto& options) { options.closedPort = true; }, "match-after-closed-port",
                         "Connecting to remote server", "");
}

TEST(Journey, ARejectedEntryEndsInTheLounge) {
    FaultEndsInTheLounge([](auto& options) { options.rejectEntry = true; }, "match-after-rejected-entry", "",
                         "Game entry rejected! [You have no seat in this match]");
}

TEST(Journey, ASilentServerEndsInTheLounge) {
    FaultEndsInTheLounge([](auto& options) { options.silent = true; }, "match-after-silent-server",
                         "Connection timed out", "");
}

TEST(Journey, ALinkCutWhileLoadingEndsInTheLounge) {
    FaultEndsInTheLounge([](auto& options) { options.cutWhileLoading = true; }, "match-after-cut-while-loading", "",
                         "Connection has been gracefully closed");
}

}  // namespace
}  // namespace hb
