/*
 * Drives the coordinator connection from connect to reconnect. Connect opens a channel and listens
 * to it; OnConnected waits for the start-up signals, resets the session state and sends the
 * sign-in. Received bytes gather in the stream, and ProcessRequests hands whole frames to the
 * router, whose handlers include the sign-in and ping answers here. A lost channel ends the
 * session and sets a timer that connects again. The dispatching flag ties these steps together: it
 * holds frames back until OnConnected has reset the state that their handlers work on.
 */
#include "backend/coordinator/game_coordinator.h"

#include "backend/coordinator/lounge_access.h"
#include "backend/protocol/game_coordinator_packets.h"
#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/shell/canvas_lounge.h"
#include "lounge/start/button_battle_ground.h"
#include "net/daemon/network_daemon.h"
#include "platform/scene/scenes.h"
#include "presentation/appearance/appearance.h"

namespace hb {
namespace {

namespace Client = GameCoordinatorPackets::Client;

constexpr int kReconnectDelayMs = 500;
constexpr int kPingIntervalMs = 4500;
/// The lounge's frame rate is reported once it has had time to settle.
constexpr int kEchoesBeforeLoungeReport = 5;
constexpr size_t kSamplesInLoungeReport = 7;

}  // namespace

void GameCoordinator::Create() { Instance = std::make_shared<GameCoordinator>(); }

GameCoordinator::GameCoordinator() {
    Scenes::loaded.Add(this, [this](const std::string& scene, LoadMode) {
        if (scene == "CanvasLounge") LoadComponents();
    });
    Data::renamed.Add(this, [this] { social.widgets.ShowOwnName(); });
    SetRouters();
}

void GameCoordinator::SetRouters() {
    using enum GameCoordinatorProtocols::ClientMessages;
    router.Route(AUTH_SUCCESS, {[this](NetPacket& packet) { OnAuthSuccess(packet); }});
    router.Route(AUTH_FAIL, {[this](NetPacket&) { OnAuthFail(); }});
    router.Route(PING, {[this](NetPacket&) { OnServerPing(); }});
    router.Route(SOCIAL_CHAT_MESSAGE, {[this](NetPacket& packet) { OnSocialChatMessage(packet); }});
    router.Route(BACKEND_MESSAGE, {OnBackendMessage});
    matchmaking.AddRoutes(router);
    social.AddRoutes(router);
}

void GameCoordinator::LoadComponents() {
    // The light is set at the first load only, while the widgets are attached at each load of the
    // lounge.
    if (!std::exchange(componentsLoaded, true)) componentsLight.Set();
    social.widgets.Attach();
}

void GameCoordinator::Connect() {
    InvokingAction::Remove(reconnection);
    if (!canReconnect) {
        Log::Info("[GC] Will no longer connect to GC as shutdown was initiated");
        return;
    }
    if (IsConnected() && authorized) {
        // A sign-in that asked again has reset the count of online friends; the session still knows them.
        social.widgets.ShowOnlineCount();
        return;
    }

    // The address is parsed before anything is torn down, so a bad one leaves the old channel and
    // session as they were. The pending reconnection is already removed by then, and no new one is
    // set here.
    IpEndPoint endPoint;
    try {
        endPoint = IpEndPoint::Parse(Data::user.gcIP, Data::user.gcPort);
    } catch (const std::invalid_argument& error) {
        Log::Error("<b>[GameCoordinator]</b> Cannot connect: {}", error.what());
        return;
    }
    // A replaced channel is no longer listened to, so its session ends here.
    if (connection) connection->Disconnect();
    if (authorized) EndSession();
    // EndSession is skipped for a channel that was never authorised, so the flag is cleared here
    // as well. Clearing the stream keeps half a frame of the old channel from being joined to the
    // first bytes of the new one.
    dispatching = false;
    stream.Clear();

    Log::Info("<b>[GameCoordinator]</b> <color=yellow>Connecting to {}:{}...</color>", endPoint.address, endPoint.port);
    connection = TcpChannel::Open(endPoint);
    Listen(*connection);
}

void GameCoordinator::Listen(TcpChannel& channel) {
    const Ref<TcpChannel> source = &channel;
    channel.OnConnect.Add(this, [this, source] { OnConnected(source); });
    channel.OnDataReceived.Add(this, &GameCoordinator::OnData);
    // The captured channel tells whose drop this is. A late one from a replaced channel fails the
    // comparison and cannot end the session of its successor.
    channel.OnDisconnect.Add(this, [this, source](SocketError) {
        if (source == connection.get()) OnError();
    });
}

void GameCoordinator::Shutdown() {
    // Set before disconnecting, so that a reconnection which the drop may still schedule is turned
    // away in Connect.
    canReconnect = false;
    if (connection) connection->Disconnect();
}

Task<> GameCoordinator::OnConnected(Ref<TcpChannel> channel) {
    // A channel is disposed when it drops and when it is replaced.
    const auto isCurrent = [&] { return channel && !channel->IsDisposed(); };

    // Each wait may outlast the channel or the application, so both are checked again afterwards,
    // before any shared state is touched.
    co_await NetworkDaemon::daemonInit.Signal();
    co_await componentsLight.Signal();
    if (!canReconnect) {
        Log::Info("[GC] cancelled by premature shutdown");
        if (channel) channel->Disconnect();
        co_return;
    }
    if (!isCurrent()) co_return;

    Log::Info("<b>[GameCoordinator]</b> <color=lime>Connected!</color>");
    // Requests that still wait for answers belong to the earlier connection. They and the social
    // state are cleared before the first new frame is dispatched.
    router.AbandonRequests();
    social.Reset();
    dispatching = true;
    // Takes up the frames that arrived during the waits; otherwise they would lie in the stream
    // until another chunk came.
    ProcessRequests();

    Log::Info("<b>[GameCoordinator]</b> Sending authentication");
    co_await Appearance::signal.Signal();
    if (isCurrent()) Send(Client::AUTH(LoginServices::Profiles));
}

void GameCoordinator::OnData(const FrameBytes& chunk) {
    stream.Append(chunk);
    ProcessRequests();
}

void GameCoordinator::ProcessRequests() {
    // The flag is tested before every frame because a handler may end the session, and the frames
    // behind it must then stay undelivered.
    while (dispatching) {
        std::optional<NetPacket> frame = stream.Next();
        if (!frame) break;
        router.Dispatch(std::move(*frame));
    }
    if (stream.IsBroken()) {
        Log::Error("<b>[GameCoordinator]</b> A frame is shorter than its head; dropping the connection");
        stream.Clear();
        connection->Disconnect();
    }
    WatchUnfinishedFrame();
}

void GameCoordinator::WatchUnfinishedFrame() {
    // Runs after every chunk, so the earlier timer is dropped first and at most one watch is
    // pending. A frame that has waited 2000 ms gets a timer for the limit less 2000 ms, and the
    // check is then made anew.
    InvokingAction::Remove(frameWatch);
    const std::optional<int32_t> waited = stream.MillisecondsWaitingForRest();
    if (!waited) return;
    if (*waited < TcpChannel::kSilenceLimitMs) {
        frameWatch =
            InvokingAction::Execute(this, [this] { WatchUnfinishedFrame(); }, TcpChannel::kSilenceLimitMs - *waited);
        return;
    }
    Log::Error("<b>[GameCoordinator]</b> The rest of a frame has not come in {} ms; dropping the connection", *waited);
    stream.Clear();
    if (connection) connection->Disconnect();
}

void GameCoordinator::Send(FrameBytes frame) {
    if (frame.size() > NetPacket::kMaxLength) {
        Log::Error("<b>[GameCoordinator]</b> A message of {} bytes is too long to send", frame.size());
    } else if (connection) {
        connection->Send(std::move(frame));
    }
}

Task<std::optional<NetSocketReply>> GameCoordinator::SocketReply(FrameBytes frame,
                                                                 std::vector<PacketRouter::MessageId> expected) {
    // A frame that Send drops is awaited all the same, so the caller learns of it only by the
    // empty answer at the end of the wait.
    Send(std::move(frame));
    return router.AwaitAnswer(std::move(expected));
}

void GameCoordinator::OnError() {
    EndSession();
    // Keeps a single reconnection pending, however many drops are reported before it fires.
    InvokingAction::Remove(reconnection);
    reconnection = InvokingAction::Execute(this, [this] { TryReconnect(); }, kReconnectDelayMs);
    Log::Info("<b>[GameCoordinator]</b> <color=red>Disconnected!</color>");
}

void GameCoordinator::EndSession() {
    authorized = false;
    dispatching = false;
    InvokingAction::Remove(keepAlive);
    // During a match only the flags and the ping timer change. The play button, matchmaking and
    // the drop event belong to the lounge and are left alone.
    if (NetworkDaemon::gameRunning) return;
    SetPlayButton(ButtonBattleGround::kRestoringConnection);
    matchmaking.OnConnectionLost();
    HideIntermission();
    EventOnConnectionDrop.Raise();
}

void GameCoordinator::TryReconnect() {
    if (IsConnected()) return;
    Log::Info("[GameCoordinator] Restoring connection...");
    Connect();
}

void GameCoordinator::OnAuthSuccess(NetPacket& packet) {
    const std::string name = packet.ReadString();
    const int32_t refID = packet.ReadInt32();
    pingRequestTime = lastPingTime = 0;
    authorized = true;
    social.OnAuthorized(name, refID);
    Debug::Log(fmt::format("<b>[GameCoordinator]</b> <color=green>Auth Success [{} - {}]</color>", name, refID));
    if (NoMatchRuns()) {
        SetPlayButton(ButtonBattleGround::kBattle);
        EventOnConnectionEstablish.Raise();
    }
    PingServer();
}

void GameCoordinator::OnAuthFail() {
    connection->Disconnect();
    Debug::Log("<b>[GameCoordinator]</b> <color=red>Auth Fail! Try restarting the client</color>");
}

// Starts one round of the ping: the time is noted, the frame goes out, and OnServerPing measures
// when the answer comes.
void GameCoordinator::PingServer() {
    pingRequestTime = Clock::TickCount();
    Send(Client::PONG());
}

void GameCoordinator::OnServerPing() {
    ++pingTicks;
    // Sent at tick 1000 and answered at 1080, the round trip is 80. The next ping is timed from
    // the answer, so it leaves at about 5580; removing the old timer first keeps one chain even if
    // the server sends a ping unasked.
    lastPingTime = Clock::TicksBetween(pingRequestTime, Clock::TickCount());
    InvokingAction::Remove(keepAlive);
    keepAlive = InvokingAction::Execute(this, [this] { PingServer(); }, kPingIntervalMs);
    // Tested at each ping until a report has been recorded: five pings with six samples send
    // nothing, and the next ping tries again. A new sign-in does not restart the count.
    if (!CanvasLounge::fpsRecorded && pingTicks >= kEchoesBeforeLoungeReport &&
        CanvasLounge::fpsCounters.size() >= kSamplesInLoungeReport) {
        LoungeExperienceFeedback(CanvasLounge::GetSetFPSRecords());
    }
}

}  // namespace hb
