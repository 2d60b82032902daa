#pragma once

#include "core/signals/stop_light.h"
#include "net/daemon/link_monitor.h"
#include "net/link/tcp_client.h"
#include "net/objects/object_spawner.h"

namespace hb {

/// Owns the client's side of a match: it opens and closes it, holds the link to the game server and the spawned
/// objects, and passes every received command on. It lives for the whole run, and also pumps the delayed calls.
class NetworkDaemon : public Component {
public:
    static inline Ref<NetworkDaemon> Instance;
    /// A match, online or tutorial, is open.
    static inline bool gameRunning = false;
    /// The game server's number for the match.
    static inline int32_t gameId = 0;
    /// Set once the daemon has started.
    static inline StopLight<> daemonInit;

    /// Settings of the tank turrets; the interval is in seconds.
    bool raycastBeforeFire = false;
    float tankTurretUpdateInterval = 0.02F;
    LinkSettings linkSettings;

    Ref<TCPClient> myClient;
    /// Server role: the players' connections.
    std::vector<Ref<NetConnection>> myLClients;
    /// `spawner.Spawn(record)` makes any networked object.
    ObjectSpawner spawner;

    /// Connects to the game server named in `GameManager::arena`.
    void OnGameOpen() { opening = OpenOnlineMatch(); }
    /// Opens a match without a connection.
    Task<> OnTutorialOpen();
    /// Leaves the match as if the connection had been lost.
    static void ForceStopClient();
    /// Goes back to the lounge from any stage of a match, its loading included.
    static void ReturnToLounge();
    /// Closes the open match after this frame's updates. Further calls for the same match do nothing.
    void ScheduleClose();
    /// Reports the match and resets everything that belonged to it.
    void OnGameClose();

    /// Dispatches a received command. One whose handler fails is logged and dropped.
    void FilterGameCommand(const MSGGameCommand& cmd);
    void OnKeepAlive(uint16_t tickIndex) { monitor.OnReply(tickIndex, myClient); }

    void Describe(Bindings& bind) override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnApplicationQuit() override;

private:
    enum class MatchState : uint8_t { Idle, Open, Closing };

    Task<> OpenOnlineMatch();
    void MyStartClient(const std::string& myAddress, int myPort);
    void OnConnect();
    void KeepAlive();
    void OnDisconnect();
    void DropClient();
    void Cleanup();

    MatchState state = MatchState::Idle;
    Task<> opening;
    LinkMonitor monitor;
    /// The tick count at which the match was opened.
    int32_t gameTimeElapse = 0;
};

}  // namespace hb
