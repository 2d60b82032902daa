#include "tests/journeys/match_journey.h"

#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/page_message_box.h"
#include "core/shell/page_pre_game.h"
#include "game/match/game_manager.h"
#include "lounge/score/page_score.h"
#include "lounge/start/button_battle_ground.h"
#include "net/daemon/network_daemon.h"
#include "platform/async/clock.h"
#include "platform/ui/widgets/button.h"
#include "tests/support/screen_search.h"

namespace hb {

bool InPhase(BitGame phase) { return GameManager::Instance && HasAny(GameManager::Instance->bitGame, phase); }

bool LoadingPageUp() {
    return PagePreGame::Instance && PagePreGame::Instance->object->IsActive() &&
           PagePreGame::Instance->loadingPanel->IsActive();
}

bool ScorePageShown() { return CanvasManager::pageScore && CanvasManager::pageScore->object->IsActive(); }

bool InLoungeWithBattle(const ClientJourney& journey) {
    return CanvasLounge::Instance && CanvasLounge::Instance->object->IsActive() && !GameManager::Instance &&
           !NetworkDaemon::gameRunning && !LoadingPageUp() && ButtonBattleGround::Instance &&
           ButtonBattleGround::Instance->ButtonState() == ButtonBattleGround::kBattle && journey.SeesText("Battle");
}

namespace {

/// The first shown control of these that a finger would reach.
std::optional<Vec2> Reachable(const std::vector<Ref<SceneObject>>& candidates) {
    for (const Ref<SceneObject>& candidate : candidates) {
        if (!candidate || !IsShown(*candidate)) continue;
        if (const std::optional<Vec2> position = ReachablePosition(*candidate)) return position;
    }
    return {};
}

bool AtBattle(const ClientJourney& journey) {
    return InLoungeWithBattle(journey) && CanvasLounge::currentIndex == CanvasLounge::kStartPage &&
           Reachable(FindShownText("Battle"));
}

/// One thing towards the Battle button; false when there is nothing to do but wait.
bool StepTowardsBattle(ClientJourney& journey) {
    if (PageMessageBox::Instance && PageMessageBox::Instance->IsShown()) {
        for (const Ref<Button>& button : PageMessageBox::Instance->buttons) {
            if (const auto position = Reachable({button->object})) return journey.TapAt(*position), true;
        }
    }
    if (GameManager::Instance && !LoadingPageUp()) {
        if (const auto position = Reachable(FindByPathEnd("TopBar/Quit"))) return journey.TapAt(*position), true;
    }
    if (ScorePageShown()) {
        if (const auto position = Reachable(FindShownText("Continue"))) return journey.TapAt(*position), true;
    }
    // An opened chest shows its cards one by one.
    if (const auto position = Reachable(FindShownText("Tap to continue"))) return journey.TapAt(*position), true;
    // The rewarded ad: collect it once watched, or skip it while it plays.
    for (const char* leave : {"Collect", "Skip"}) {
        if (const auto position = Reachable(FindShownText(leave))) return journey.TapAt(*position), true;
    }
    if (const auto position = Reachable(FindByPathEnd("Close"))) return journey.TapAt(*position), true;
    // A sub-page of the start page.
    if (const auto position = Reachable(FindByPathEnd("Back"))) return journey.TapAt(*position), true;
    // The typing bar lies over the lounge's menu while a line is typed: a player puts it away, as a phone's keyboard,
    // with a tap outside it.
    if (const auto position = Reachable(FindByPathEnd("KeyboardBar/Outside"))) return journey.TapAt(*position), true;
    if (CanvasLounge::Instance && CanvasManager::loungeMenu->IsActive() &&
        CanvasLounge::currentIndex != CanvasLounge::kStartPage) {
        if (const auto position = Reachable({CanvasLounge::mainmenu.at(CanvasLounge::kStartPage)})) {
            return journey.TapAt(*position), true;
        }
    }
    return false;
}

}  // namespace

void BackToBattle(ClientJourney& journey, float seconds) {
    constexpr float kLookSeconds = 0.5F;
    const double until = Clock::UnixSeconds() + seconds;
    while (!AtBattle(journey) && Clock::UnixSeconds() < until) {
        if (!StepTowardsBattle(journey)) journey.Wait(kLookSeconds);
    }
    // Fails with the screen, unless it got there.
    journey.WaitUntil("the way back to Battle", [&] { return AtBattle(journey); }, 0);
}

void BattleIntoMatch(ClientJourney& journey) {
    journey.TapText("Battle");
    journey.WaitUntil(
        "the match to come up",
        [] {
            return InPhase(BitGame::Joining | BitGame::Waiting | BitGame::Countdown | BitGame::Running) &&
                   !LoadingPageUp();
        },
        kLoadingSeconds + 30);
}

void ShortenMatches(GameJourney& journey, int16_t gametime) {
    standin::GameServer& games = journey.StandIn().Games();
    games.options.gametime = gametime;
    games.options.scriptedTanksPlay = false;
    games.rules.phases.overtime = 3;
    games.rules.phases.gameOver = 3;
}

}  // namespace hb
