#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/coordinator/game_server_role.h"
#include "backend/coordinator/matchmaking.h"
#include "backend/coordinator/packet_router.h"
#include "backend/coordinator/tcp_channel.h"
#include "backend/protocol/frame_stream.h"
#include "backend/social/social_session.h"
#include "core/signals/invoking_action.h"
#include "core/signals/stop_light.h"

namespace hb {

/// The client's one connection to the game coordinator. It authenticates once the lounge is ready, keeps a ping going,
/// reconnects after every drop until the application quits, and routes what arrives to its parts.
class GameCoordinator : public Object {
public:
    using GamePlayer = hb::GamePlayer;

    /// Empty until the start-up sequence has created the client.
    static inline std::shared_ptr<GameCoordinator> Instance;
    /// Creates and publishes the client, without connecting it.
    static void Create();

    GameCoordinator();

    Matchmaking matchmaking{*this};
    SocialSession social{*this};
    GameServerRole serverRole{*this};

    /// Both are raised only while no match runs.
    Event<> EventOnConnectionEstablish;
    Event<> EventOnConnectionDrop;
    /// Raised for every chat message, also during a match.
    Event<const ChatLine&> EventOnSocialChatMessage;

    // The connection.

    /// Connects to the address of the signed-in user's record, unless a live, authorised connection exists.
    void Connect();
    /// Disconnects for good.
    void Shutdown();
    bool IsConnected() const { return connection && connection->IsConnected(); }
    bool IsAuthorized() const { return authorized; }
    /// Told when a match opens or closes. The coordinator learns that from the game server, so nothing is sent.
    void SetStatus(bool /*inGame*/) {}

    /// Does nothing without a connection. A frame too long for its length field is refused with an error.
    void Send(FrameBytes frame);
    /// Sends a request, and gives the first frame with one of the expected ids, or nothing after 10 s.
    Task<std::optional<NetSocketReply>> SocketReply(FrameBytes frame, std::vector<PacketRouter::MessageId> expected);

    // What the lounge asks for.

    void FindMatch(int32_t requestedBG) { matchmaking.FindMatch(requestedBG); }
    void FindEternalMatch() { matchmaking.FindEternalMatch(); }
    void UpdateTank();
    void SearchUser(const std::string& hint);
    void LeaveParty();
    void SocialChatSubscribe();
    void SocialChatUnsubscribe();
    void SocialChatMessage(const std::string& msg);
    /// Rebuilds the lounge's social widgets and the play button from the models, after a match.
    void Reload() { social.Reload(); }

    // Reports.

    /// Sends the closing match's pings and frame rate, if it has samples of both.
    void GameExperienceFeedback();
    void LoungeExperienceFeedback(const std::vector<float>& fps);
    /// Goes to the analytics service, not to the coordinator.
    static void SubmitUIAction(const std::string& key, float value);

private:
    friend class GameServerRole;

    void SetRouters();
    void LoadComponents();

    void Listen(TcpChannel& channel);
    Task<> OnConnected(Ref<TcpChannel> channel);
    void OnData(const FrameBytes& chunk);
    void ProcessRequests();
    /// A frame whose rest does not come within the channel's silence limit costs the connection, like a bad length.
    void WatchUnfinishedFrame();
    void OnError();
    void EndSession();
    void TryReconnect();

    void OnAuthSuccess(NetPacket& packet);
    void OnAuthFail();
    void PingServer();
    void OnServerPing();
    void OnSocialChatMessage(NetPacket& packet);
    static void OnBackendMessage(NetPacket& packet);

    /// Replaced by each connect, never cleared.
    std::shared_ptr<TcpChannel> connection;
    FrameStream stream;
    PacketRouter router;
    /// Opens when the lounge has been loaded for the first time.
    StopLight<> componentsLight;
    bool componentsLoaded = false;
    /// Frames are held in the stream until the connection has been prepared for them.
    bool dispatching = false;
    bool authorized = false;
    bool canReconnect = true;

    InvokingAction::Handle reconnection;
    InvokingAction::Handle keepAlive;
    InvokingAction::Handle frameWatch;
    int pingTicks = 0;
    int32_t pingRequestTime = 0;
    /// The last round trip in milliseconds.
    int32_t lastPingTime = 0;
};

}  // namespace hb
