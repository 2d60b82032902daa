/*
 * Frames commands as bytes and decides where a command goes. A received frame becomes a command
 * with a copied payload and a decoded record. On the way out, each send method that is defined
 * here first offers the command to the tutorial, and only a command it has not taken can reach a
 * connection. `SendToClient` also holds ordinary commands back until the peer is ready.
 */
#include "net/protocol/msg_game_command.h"

#include "core/tools/util.h"
#include "game/input/local_player.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "game/tutorial/on_boarding_routes.h"
#include "net/daemon/network_daemon.h"
#include "net/dispatch/game_control.h"
#include "net/protocol/game_command_deserializer.h"

namespace hb {
namespace {

constexpr int kPeerReadyTimeoutMs = 3000;

/// True when the tutorial runs, and so has taken the command.
bool RouteLocally(const MSGGameCommand& cmd) {
    if (!GameManager::onBoarding) return false;
    OnBoardingRoutes::ProcessCommand(LocalPlayer::tank ? LocalPlayer::tank->nid : 0, cmd);
    return true;
}

void SendAndCount(const MSGGameCommand& cmd, NetConnection& conn) {
    conn.Send(cmd);
    PackageReporter::Add(cmd);
}

// Both parameters are taken by value, because the coroutine goes on after `SendToClient` has
// returned and a reference to the command could dangle.
Task<> SendWhenReady(MSGGameCommand cmd, Ref<NetConnection> conn) {
    co_await conn->Ready.Signal([cmd, conn] { cmd.SendToClient(conn); }, kPeerReadyTimeoutMs);
    if (conn && !conn->Ready.HasTimedOut()) SendAndCount(cmd, *conn);
}

}  // namespace

// The length counts the payload only, not the frame index behind it: a length of 3 means a frame
// of 8 bytes, which is what `Size` returns.
MSGGameCommand MSGGameCommand::Deserialize(std::span<const uint8_t> bytes) {
    NetworkReader reader(bytes);
    MSGGameCommand cmd;
    uint16_t payloadSize = 0;
    reader.ReadInto(cmd.CommandID, payloadSize, cmd.FrameIndex);
    cmd.Payload = reader.ReadBytes(payloadSize);
    // Needs `CommandID` and `Payload` to be set already, since the deserializer works from these
    // two.
    cmd.CommandData = GameCommandDeserializer::Deserialize(cmd);
    cmd.ReceiveTime = Util::GetTime();
    return cmd;
}

std::vector<uint8_t> MSGGameCommand::ToArray() const {
    return NetworkWriter().Write(CommandID).WriteBytesWithLength(Payload).Take();
}

std::string MSGGameCommand::ToString() const { return fmt::format("{} - {} bytes ", ToText(CommandID), Size()); }

// The prefix of a name does not decide: `SYSTEM_WAITTIME`, for one, is not in this set and waits
// for a ready peer.
bool MSGGameCommand::IsSystemCommand(CommandProto id) {
    using enum CommandProto;
    return id == GAME_STATE_VARS || id == SYSTEM_KEEPALIVE || id == SYSTEM_RPC;
}

void MSGGameCommand::SendToServer() const {
    if (RouteLocally(*this)) return;
    if (NetworkDaemon::Instance && NetworkDaemon::Instance->myClient) NetworkDaemon::Instance->myClient->Send(*this);
}

void MSGGameCommand::SendToAllClients() const { RouteLocally(*this); }

void MSGGameCommand::SendToClient(Ref<NetConnection> conn) const {
    // The tutorial is asked first, so it gets the command even when `conn` is null.
    if (RouteLocally(*this) || !conn || !conn->IsConnected()) return;
    // Spawns and system commands skip the wait, so they can overtake ordinary commands that were
    // issued earlier and are still held.
    if (conn->isReady || CommandID == CommandProto::NETWORK_SPAWN || IsSystemCommand(CommandID)) {
        SendAndCount(*this, *conn);
    } else {
        SendWhenReady(*this, conn);
    }
}

}  // namespace hb
