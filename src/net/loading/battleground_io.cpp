/*
 * Takes an online match from its arena data to an open connection. `LoadAndOpen` loads two scenes
 * in turn, then waits on `hostLoader` for the server's address, and ends either in the daemon's
 * `OnGameOpen` or in the lounge. `loading` holds the one load under way, which `Load` and `Reset`
 * cancel.
 */
#include "net/loading/battleground_io.h"

#include "core/logging/debug.h"
#include "game/match/game_manager.h"
#include "net/daemon/network_daemon.h"
#include "net/loading/game_visuals.h"
#include "platform/scene/scenes.h"

namespace hb {
namespace {

/// The wait clock starts at this, and a second for each player, until the server sets it.
constexpr int kBaseWaitSeconds = 13;
// Must match the number of `AddLoadingProgress` calls in `LoadAndOpen`, or the bar stops short or
// overshoots.
constexpr float kScenesToLoad = 2;

void AdoptArena(DataArena arena) {
    if (arena.teams > kTeams.size()) throw std::invalid_argument("An arena has at most four teams");
    arena.totalPlayers = static_cast<uint8_t>(arena.teams * arena.players);
    GameManager::teamsAlive.assign(kTeams.begin(), kTeams.begin() + arena.teams);
    // Two teams of five make 10 players and a wait of 10 + 13 = 23 seconds.
    GameManager::waittime = static_cast<int16_t>(arena.totalPlayers + kBaseWaitSeconds);
    GameManager::arena = std::move(arena);
}

}  // namespace

void BattlegroundIO::Load(DataArena arena) {
    loading.Cancel();
    loading = LoadAndOpen(std::move(arena));
}

void BattlegroundIO::Reset() {
    loading.Cancel();
    hostLoader = {};
}

void BattlegroundIO::FailToStart() {
    // With no load to end, a stored false would stay behind and fail the next one.
    if (!loading.IsDone()) hostLoader.Set(false);
}

Task<> BattlegroundIO::LoadAndOpen(DataArena arena) {
    GameManager::Cleanup(false);
    bool ready = false;
    try {
        AdoptArena(std::move(arena));
        GameVisuals::ShowLoadingPanel(true);
        GameVisuals::SetNew(kScenesToLoad);
        co_await Scenes::Load(GameManager::arena.scene);
        GameVisuals::AddLoadingProgress();
        co_await Scenes::Load("CanvasGame", LoadMode::Additive);
        GameVisuals::AddLoadingProgress();
        GameManager::scene = Scenes::Find("Arena");
        ready = co_await hostLoader.Signal({}, kHostTimeoutMs);
        if (ready && GameManager::arena.ip.empty()) {
            // That was the late address of a load that had given up.
            hostLoader = {};
            ready = co_await hostLoader.Signal({}, kHostTimeoutMs);
        }
    } catch (const TaskCancelled&) {
        // A cancelled load must stop here. If it went on below, it would send the player to the
        // lounge while its successor is loading.
        throw;
    } catch (const std::exception&) {
        Log::CurrentException("BattlegroundIO.Load");
    }

    if (ready) {
        NetworkDaemon::Instance->OnGameOpen();
        co_return;
    }
    Debug::LogWarning("Failed fetching host data from GC... defaulting back to lounge");
    hostLoader = {};
    NetworkDaemon::ReturnToLounge();
}

}  // namespace hb
