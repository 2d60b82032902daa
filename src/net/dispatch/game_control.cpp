/*
 * Decides for each received command whether it runs now, waits or is dropped. On creation only the
 * loading handlers are entered; a match command that arrives before its handler goes into a
 * buffer, and RegisterClientHandlers later enters the match handlers and replays the buffer in
 * arrival order. A command that has no handler and is not a match command is dropped without a log
 * line. The same component hands out network ids and holds the send counts per command.
 */
#include "net/dispatch/game_control.h"

#include <algorithm>

#include "backend/coordinator/game_coordinator.h"
#include "game/match/game_flow.h"
#include "game/match/game_manager.h"
#include "game/tutorial/on_boarding_io.h"
#include "net/daemon/network_daemon.h"
#include "net/dispatch/game_command_handler.h"
#include "platform/application.h"

namespace hb {
namespace {

using enum CommandProto;
using Handlers = GameCommandHandler;
using Route = std::pair<CommandProto, GameControl::GameMessageDelegate>;

// The eternal pool starts with the ids 1 to 95; 0 is left out.
constexpr uint8_t kEternalNids = 95;

/// A client that is turned away never gets a match manager, so the rejection is among these.
constexpr Route kLoadingRoutes[] = {
    {GAME_STATE_VARS, Handlers::Relay_GameStateVars},
    {NETWORK_SPAWN, Handlers::Relay_OnNetworkSpawn},
    {SYSTEM_REJECT_ENTRY, Handlers::Relay_OnRejectEntry},
};

// This table has two uses: it supplies the in-match handlers, and it tells ProccessGameCommand
// which early commands to keep. A command whose handler is registered elsewhere and not listed
// here is lost if it comes too soon.
constexpr Route kMatchRoutes[] = {
    {GAME_BIT, Handlers::Relay_BitGame},
    {GAME_TIMESCALES, Handlers::Relay_OnTimeScales},
    {GAME_TIMESET, Handlers::Relay_OnGameTimeSet},
    {TOWER_SHOOTING, Handlers::Relay_OnTowerShooting},
    {BASE_SET_TARGET, Handlers::Relay_OnBaseTargetSet},
    {TANK_EMOTE, Handlers::Relay_OnTankEmote},
    {TANK_MOVE, Handlers::Relay_OnTankMove},
    {TANK_SHOT, Handlers::Relay_OnShotTargetNid},
    {INTERACTABLE_HEALTH_CHANGE, Handlers::Relay_OnInteractableHealthChange},
    {GAME_BIT_INTERACTABLE, Handlers::Relay_OnBitInteractable},
    {NETWORK_OBJECT_POS_CORRECTION, Handlers::Relay_OnObjectPositionCorrection},
    {POWERUP_SPAWNER_STATE, Handlers::Relay_OnPowerupSpawnerState},
    {SYSTEM_KEEPALIVE, Handlers::Relay_OnKeepAliveResponse},
    {NETWORK_UNSPAWN, Handlers::Relay_OnNetworkUnSpawn},
    {SYSTEM_RPC, Handlers::Relay_OnRPC},
    {GAME_SCORE, Handlers::Relay_OnScoreReceived},
    {SYSTEM_WAITTIME, Handlers::Relay_OnWaitTimeChange},
};

}  // namespace

void PackageReporter::Add(const MSGGameCommand& cmd) {
    PackageReporter& reporter = GameControl::Instance->commandPackages[cmd.CommandID];
    ++reporter.Count;
    reporter.bytesOut += cmd.Payload.size() + MSGGameCommand::kClientHeaderSize;
}

void GameControl::OnCreate() {
    // RegisterHandler writes through Instance, so this has to precede the loop over the loading
    // routes.
    Instance = this;
    forTutorial = GameManager::onBoarding;
    for (uint8_t nid = 1; nid <= kEternalNids; ++nid) my_recyclableNids.push_back(nid);
    for (const auto& [id, handler] : kLoadingRoutes) RegisterHandler(id, handler);
}

void GameControl::OnDestroy() {
    SMBComponent::OnDestroy();
    if (forTutorial) OnBoardingIO::Reset();
    Log::Info("<color=white>Game Control</color> <color=red><b>RESET</b></color>");
    // The match's objects are gone: their memory need not wait for the next match.
    Application::ReclaimFreedMemory();
    if (GameCoordinator::Instance) GameCoordinator::Instance->Reload();
}

void GameControl::RegisterHandler(CommandProto id, GameMessageDelegate handler) {
    Instance->messagehandlers[id] = handler;
}

void GameControl::RegisterClientHandlers() {
    for (const auto& [id, handler] : kMatchRoutes) RegisterHandler(id, handler);
    // The handlers must be in place before the replay, or the commands would be buffered again.
    // The exchange empties the shared buffer first, so the loop walks its own container even if a
    // handler causes a new command to be stored.
    for (const MSGGameCommand& cmd : std::exchange(Instance->BufferedCommands, {})) {
        NetworkDaemon::Instance->FilterGameCommand(cmd);
    }
}

void GameControl::ProccessGameCommand(const MSGGameCommand& cmd) {
    const auto entry = Instance->messagehandlers.find(cmd.CommandID);
    if (entry != Instance->messagehandlers.end()) {
        entry->second(cmd);
    } else if (std::ranges::count(kMatchRoutes, cmd.CommandID, &Route::first) > 0) {
        Instance->BufferedCommands.push_back(cmd);
    }
}

uint8_t GameControl::networkID() {
    if (!GameFlow::eternal) return ++Instance->my_networkIDstatic;
    std::deque<uint8_t>& pool = Instance->my_recyclableNids;
    if (pool.empty()) throw std::runtime_error("Every network id is in use");
    // Ids leave at the front and return at the back, so the one free longest goes next: if a full
    // pool hands out 1 and gets it back, it gives 2 next, and 1 again only after 95.
    const uint8_t nid = pool.front();
    pool.pop_front();
    return nid;
}

void GameControl::RecycleNid(uint8_t nid) {
    Log::Info("<b><color=red>Recycled nid: {}</color></b>", nid);
    std::deque<uint8_t>& pool = Instance->my_recyclableNids;
    if (std::ranges::count(pool, nid) > 0) Log::Error("ATTEMPTED TO RECYCLE EXISTING NID - {}", nid);
    pool.push_back(nid);
}

}  // namespace hb
