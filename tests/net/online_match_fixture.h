#pragma once

#include "game/match/game_manager.h"
#include "net/daemon/network_daemon.h"
#include "net/protocol/game_command_table.h"
#include "tests/game/tank_fixture.h"
#include "tests/net/wire_bytes.h"
#include "tests/support/network_frames.h"

namespace hb {

/// The daemon and the match loader against a game server that says only what the test tells it to.
class OnlineMatch : public MatchServicesFixture {
protected:
    static constexpr uint8_t kManager = 250;

    OnlineMatch();

    static NetworkDaemon& Daemon() { return *NetworkDaemon::Instance; }
    DataArena Arena() const;
    static void Load(const DataArena& arena);
    /// Loads the arena and waits for the client's connection.
    void Join();
    /// Joins a match that has its manager and both platforms, and nothing else to wait for.
    void JoinRunningMatch();
    /// What going back to the lounge does to the match's scenes.
    static void UnloadMatch();

    /// Stamps the command with the server's tick.
    void Send(const MSGGameCommand& cmd);
    /// Sends the commands and lets them take effect.
    void Play(const std::vector<MSGGameCommand>& commands);

    static MSGGameCommand Manager(BitGame phase);
    static MSGGameCommand Platform(uint8_t nid, TypeTeam team);
    static MSGGameCommand Structure(uint8_t nid, const std::string& kind, TypeTeam team, float health,
                                    Vec3 position = {}, BitInteractable bits = {});
    static MSGGameCommand Tank(uint8_t nid, TypeTeam team, Vec3 position = {-20, 0, 0});
    static MSGGameCommand Pad(uint8_t nid);

    /// How many lines of either log contain the text.
    long Logged(const std::string& part) const;

    TcpListener listener{{"127.0.0.1", 0}};
    std::unique_ptr<TcpSocket> peer;
    Ref<SceneObject> loadingPanel;
};

}  // namespace hb
