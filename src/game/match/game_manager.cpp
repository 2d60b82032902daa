/*
 * Carries the match manager from spawn to teardown and takes the server's remote calls. Start
 * attaches the singletons, begins a fresh match report and calls OnStartClient, which publishes
 * the manager and releases the spawns that wait for it. While it lives, OnUpdate feeds the frame
 * rate samples and OnRpc routes calls to methods. OnDestroy goes through Cleanup, which resets the
 * static match state together with the pools, units and camera effects.
 */
#include "game/match/game_manager.h"

#include "abilities/framework/ability.h"
#include "abilities/framework/object_pool.h"
#include "core/logging/debug.h"
#include "core/singletons/smb_controller.h"
#include "core/tools/util.h"
#include "game/game_x.h"
#include "game/match/match_announcer.h"
#include "game/structures/interactable_spawn.h"
#include "net/daemon/network_daemon.h"
#include "platform/scene/bindings.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/effects/fx_pool.h"
#include "presentation/hud/health_bar_manager.h"
#include "presentation/pages/canvas_game.h"
#include "presentation/pages/page_game_leaderboard.h"

namespace hb {

void GameManager::Describe(Bindings& bind) { HB_FIELDS(bind, gameSettings); }

Task<> GameManager::Start() {
    co_await SMBHelper::AttachSingletons(this);
    // The wait can outlast the object; going on then would publish a manager that is already
    // destroyed.
    if (!IsAlive()) co_return;
    spawnProtocol = SpawnProto::GAME_MANAGER;
    // Cleanup leaves the report alone, so the last match's samples stay readable until this point.
    experience = {};
    experience.gameJoinTime = Util::GetTime();
    OnStartClient();
}

void GameManager::OnStartClient() {
    Instance = this;
    LinkGameEvents(*this);
    // Set last, so that whoever waits on it finds Instance and the event links in place.
    SpawnCompleted.Set(this);
}

void GameManager::OnUpdate() { experience.CountFrame(Time::Delta()); }

void GameManager::OnDisable() {
    // With the flag cleared, the next OpenGates plays the opening movement even when asked for an
    // instant one.
    gatesOpen = false;
    gateAnimators.clear();
}

void GameManager::OnDestroy() {
    Cleanup(true);
    Instance = nullptr;
}

void GameManager::Cleanup(bool closeGame) {
    Time::SetScale(1);
    isGameRunning = false;
    onBoarding = false;
    SpawnCompleted = {};
    gatesOpen = gateDeadA = gateDeadB = gateDeadC = gateDeadD = false;
    overtimesSeen = BitGame::None;
    teamsAlive.clear();
    // Each retry captures the manager, so none may stay pending past it. The list is emptied
    // first, and the loop walks its own copy.
    for (const InvokingAction::Handle& retry : std::exchange(pendingRetries, {})) InvokingAction::Remove(retry);
    GameX::localPlayerHasControl = false;
    CanvasGame::active = false;
    // It runs after this frame's updates, and must do so even if a step below fails.
    if (closeGame && NetworkDaemon::Instance) NetworkDaemon::Instance->ScheduleClose();

    PageGameLeaderboard::lateCallbacks.clear();
    HealthBarManager::Cleanup();
    ObjectPool::Cleanup();
    Ability::Cleanup();
    Interactable::Clear();
    InteractableSpawn::Cleanup();
    if (CameraManager::Instance) {
        CameraManager::FX_ArcadeScene(false);
        FxPool::ShowDistortShield(true);
        CameraManager::Reset();
    }
    FxPool::SetInActive();
}

bool GameManager::OnRpc(const RpcCall& call) {
    switch (call.method) {
        case RpcMethod::RelayLeaderBoard: return call.Invoke(this, &GameManager::RelayLeaderBoard);
        case RpcMethod::RelayNewScore: return call.Invoke(this, &GameManager::RelayNewScore);
        case RpcMethod::SetGameID: return call.Invoke(this, &GameManager::SetGameID);
        case RpcMethod::SetGameSettings: return call.Invoke(this, &GameManager::SetGameSettings);
        default: return false;
    }
}

void GameManager::SetGameID(int32_t value) {
    Debug::Log(fmt::format("<color=cyan>Game ID set to #<b>{}</b></color>", value));
    NetworkDaemon::gameId = value;
}

int32_t GameManager::GetRunTime() const { return Util::TimeDiff(runTime); }

void GameManager::SetGameSettings(const std::string& json) {
    try {
        const Json settings = Json::Parse(json);
        if (!settings.IsObject()) throw JsonError("expected an object");
        // Assigned only once parsing and reading have succeeded. The text [] parses but is no
        // object, so it ends in the warning with the settings untouched.
        gameSettings = ReadJson<Settings>(settings);
    } catch (const JsonError& error) {
        Log::Warning("The game settings cannot be read: {}", error.what());
    }
}

}  // namespace hb
