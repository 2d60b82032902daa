#pragma once

#include "standin/coordinator/coordinator.h"
#include "standin/match/game_server.h"
#include "standin/web/admin_api.h"
#include "standin/web/game_api.h"
#include "standin/web/http_service.h"

namespace hb::standin {

/// 0 picks a free port.
struct Ports {
    uint16_t web = 0;
    uint16_t debug = 0;
    uint16_t admin = 0;
    uint16_t coordinator = 0;
};

/// The defaults suit a test, which only has to name a folder.
struct StandInOptions {
    /// Where accounts and the administrator's edits are kept.
    std::filesystem::path stateDir;
    /// The tables and rules. Empty means the checkout's standin/data.
    std::filesystem::path dataDir;
    Ports ports;
    /// What a newly created account starts with: "new", "veteran" or "developer".
    std::string account = "new";
    AdminAccount admin;
    /// Decides chests, arenas and scripted players.
    uint32_t seed = 1;
    /// Whether the services keep what they receive, for a test to look at.
    bool record = true;
};

/// Every service that the client talks to, on loopback. The HTTP services answer on threads of their own from
/// construction on; the TCP services move only inside Pump(). All of them go by the platform's clock.
class StandIn {
public:
    /// Throws std::runtime_error when the data cannot be read or a port is taken.
    explicit StandIn(const StandInOptions& options);

    /// Never blocks. Call it often, always from the same thread.
    void Pump();

    Ports BoundPorts() const { return {web.Port(), debug.Port(), admin.Port(), coordinator.Port()}; }

    HttpService& Web() { return web; }
    HttpService& Debug() { return debug; }
    HttpService& Admin() { return admin; }
    standin::Coordinator& Coordinator() { return coordinator; }
    GameServer& Games() { return games; }
    /// The accounts and the game data.
    Store& State() { return store; }

    /// Takes the servers offline, asks for a newer client or sets the news.
    void SetStatus(const ServiceStatus& status) { gameApi.SetStatus(status); }
    /// Replaces the game server.
    void SetMatchHost(std::unique_ptr<MatchHost> host);

private:
    Store store;
    GameApi gameApi;
    AdminApi adminApi;
    GameServer games;
    std::unique_ptr<MatchHost> otherHost;
    standin::Coordinator coordinator;
    // Last, so that their threads have ended before anything they use is destroyed.
    HttpService web;
    HttpService debug;
    HttpService admin;
};

}  // namespace hb::standin
