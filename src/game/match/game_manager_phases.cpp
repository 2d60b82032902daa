/*
 * Turns the server's phase, clock, time scale and score messages into what the player sees and may
 * do. A phase set enters through OnBitGame, which stores it, starts the match or announces an
 * overtime, and then lets ShowPhase adjust the arena, the pages and the player's control. Clock
 * values are kept in the static fields and passed on to the game page. The gate and tank helpers
 * at the end serve the start of the match, and the flags they share are reset by Cleanup.
 */
#include "core/logging/debug.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/message_manager.h"
#include "game/game_x.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "lounge/score/page_score.h"
#include "net/daemon/network_daemon.h"
#include "platform/render/animation/animator.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/effects/fx_pool.h"
#include "presentation/hud/button_ability_bar.h"
#include "presentation/hud/emote_bar.h"
#include "presentation/hud/mini_map.h"
#include "presentation/pages/joined_players.h"
#include "presentation/pages/page_game.h"
#include "presentation/pages/page_game_leaderboard.h"
#include "presentation/pages/page_game_status.h"

namespace hb {
namespace {

constexpr int16_t kOvertimeSeconds = 60;
constexpr float kOvertimeToastSeconds = 3;

/// How the arena is shown: behind the distortion before the match, and through the arcade filter as well after it.
enum class ArenaLook : uint8_t { Before, Live, After };

void ShowArena(ArenaLook look) {
    CameraManager::FX_ArcadeScene(look == ArenaLook::After);
    FxPool::ShowDistortShield(look != ArenaLook::Live);
}

// Null once the daemon is gone, as can happen during teardown, so callers check the result before
// using it.
Ref<TCPClient> Link() { return NetworkDaemon::Instance ? NetworkDaemon::Instance->myClient : Ref<TCPClient>(); }

void LeaveEndedMatch() {
    // The server closes the link next, which is no longer a loss.
    if (const Ref<TCPClient> link = Link()) link->event_OnDisconnected.Clear();
    if (CanvasManager::pageScore) CanvasManager::pageScore->SetActive(true);
    CanvasManager::LoungeActive(true);
}

/// The first of these phases that is in the set decides.
void ShowPhase(BitGame phases) {
    // A set with none of the phases below changes nothing here, so the look that StartRunning gave
    // the arena stays.
    if (HasAny(phases, BitGame::Spinning)) {
        ShowArena(ArenaLook::Before);
        MiniMap::SetCanvasGroupAlpha(0);
    } else if (HasAny(phases, BitGame::Joining)) {
        ShowArena(ArenaLook::Before);
        JoinedPlayers::SetActive(true);
    } else if (HasAny(phases, BitGame::Waiting)) {
        ShowArena(ArenaLook::Live);
        JoinedPlayers::SetActive(false);
        GameX::localPlayerHasControl = true;
        MiniMap::SetCanvasGroupAlpha(1);
        if (!GameManager::onBoarding) EmoteBar::SetAlpha(1);
    } else if (HasAny(phases, BitGame::Countdown)) {
        GameX::localPlayerHasControl = true;
    } else if (HasAny(phases, BitGame::GameOver)) {
        ShowArena(ArenaLook::After);
        PageGameStatus::Show(TypeTeam::Empty);
        Interactable::DeactivateAll();
    } else if (HasAny(phases, BitGame::Ended)) {
        ShowArena(ArenaLook::After);
        LeaveEndedMatch();
    }
}

}  // namespace

void GameManager::OnBitGame(BitGame gBit) {
    // Stored before the branches because AnnounceOvertime reads the field, not the argument. The
    // first set with Running starts the match; later ones can only announce an overtime, until a
    // set without Running clears the flag.
    bitGame = gBit;
    Debug::Log(fmt::format("<color=white>{}</color>", ToText(gBit)));
    if (!HasAny(gBit, BitGame::Running)) {
        isGameRunning = false;
    } else if (isGameRunning) {
        AnnounceOvertime();
    } else {
        StartRunning();
    }
    ShowPhase(gBit);
}

void GameManager::StartRunning() const {
    if (gameSettings.isEternal) PageGameLeaderboard::Show();
    isGameRunning = true;
    SetAgentAreaMasks();
    ShowArena(ArenaLook::Live);
    // The tutorial hands these over one by one.
    if (onBoarding) return;
    GameX::localPlayerHasControl = true;
    // Gates that have not begun to open still play the full movement; only those opened earlier
    // jump to the end.
    OpenGates(true);
    MiniMap::SetCanvasGroupAlpha(1);
    EmoteBar::SetAlpha(1);
    ButtonAbilityBar::SetAlpha(1);
}

void GameManager::AnnounceOvertime() {
    for (const BitGame overtime : {BitGame::Overtime2, BitGame::Overtime}) {
        // Masking out what was seen keeps a repeated phase set from showing the toast twice. After
        // Overtime has been announced, a set with Overtime and Overtime2 leaves only Overtime2,
        // which is announced once. Each call announces at most one.
        if (!HasAny(bitGame & ~overtimesSeen, overtime)) continue;
        overtimesSeen |= overtime;
        MessageManager::Set("<color=blue>Overtime</color>", kOvertimeToastSeconds);
        PageGame::OvertimeSet(kOvertimeSeconds);
        return;
    }
}

void GameManager::onRelayTimeSet(const GCTimeSet& times) {
    battle_id = times.battle_id;
    OnBitGame(times.bit);
    myTankID = times.tank_id;
    TimeSet(times.waittime, times.gametime);
}

void GameManager::TimeSet(int16_t waitTime, int16_t gameTime) {
    gametime = gameTime;
    WaitTimeSet(waitTime);
    // In the tutorial the new match time is stored but not shown; the waiting time is shown either
    // way.
    if (!onBoarding) PageGame::GametimeSet(gametime);
}

void GameManager::WaitTimeSet(int16_t waitTime) {
    waittime = waitTime;
    PageGame::WaittimeSet(waittime);
}

void GameManager::OnTimeScalesChange(float value) {
    // Beyond what the link itself would set, the game clock would leap past every timer at once.
    if (!std::isfinite(value) || value < 0 || value > TCPClient::kMaxTimeScale) {
        Debug::LogError(fmt::format("Dropped the game command [GAME_TIMESCALES]: the time scale {} is out of range",
                                    ToText(value)));
        return;
    }
    // Only a fixed step delivers commands and steers the scale back, so the steps must not stop while a link runs.
    const Ref<TCPClient> link = Link();
    // A requested 0 becomes kMinTimeScale while the link runs; without a running link it stands
    // and stops the game clock.
    Time::SetScale(link && link->isRunning ? std::max(value, TCPClient::kMinTimeScale) : value);
}

void GameManager::OnScoreDataReceived(const GCScoreData& scoreData) {
    for (const TypeTeam team : scoreData.teams) {
        // The list keeps the order in which the teams arrive, which the map loses because it sorts
        // by team.
        resultTeams.push_back(team);
        resultTeamScores[team] = scoreData.teamScores.at(team);
    }
    experience.scoreRecorded = true;
}

void GameManager::OpenGates(bool instantOpen) {
    for (const Ref<Animator>& gate : gateAnimators) {
        // The flag still holds its value from before this call, so it must be set after the loop.
        // Otherwise a first instant call would skip the opening movement. Gates that no longer
        // exist are passed over.
        if (gate) gate->Play(instantOpen && gatesOpen ? "Opened" : "Open");
    }
    gatesOpen = true;
}

void GameManager::SetAgentAreaMasks() {
    Interactable::OnEach([](Interactable& each) {
        if (auto* tank = dynamic_cast<InteractableTank*>(&each)) tank->SetAgentAreaMasks();
    });
}

}  // namespace hb
