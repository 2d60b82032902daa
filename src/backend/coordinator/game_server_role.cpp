/*
 * Speaks for a game server on the coordinator link: the sending methods each pass one finished
 * frame to the coordinator object, and the three handlers read what comes back. The identity reply
 * is the turning point, since it marks the link as authorized and then answers with a keep-alive
 * and the host type. The start request is read purely by position, so its three skipping helpers
 * have to run in the order in which the parts lie in the frame.
 */
#include "backend/coordinator/game_server_role.h"

#include "backend/coordinator/game_coordinator.h"
#include "backend/protocol/game_coordinator_packets.h"
#include "core/logging/debug.h"
#include "core/tools/util.h"
#include "game/match/game_flow.h"
#include "game/match/game_manager.h"
#include "net/daemon/network_daemon.h"

namespace hb {
namespace {

namespace Server = GameCoordinatorPackets::Server;

constexpr uint8_t kIdentityAccepted = 1;

/// Passes over the request's description of the match: an id, two texts and five numbers.
void SkipMatchDescription(NetPacket& packet) {
    packet.ReadInt32();
    packet.ReadString();
    packet.ReadString();
    // The five numbers take 14 bytes: one byte, three of four bytes, and one more byte. A wrong
    // size here would shift every later read of the request.
    packet.ReadBytes(1 + 3 * sizeof(int32_t) + 1);
}

/// Passes over the teams and returns how many players they have.
int SkipTeams(NetPacket& packet) {
    int total = 0;
    // The count is read once, when the loop starts, and a count of 0 skips the body. Teams of 3
    // and 2 players give a total of 5.
    for (int teams = packet.ReadByte(); teams > 0; --teams) {
        packet.ReadByte();
        for (int players = packet.ReadByte(); players > 0; --players, ++total) {
            // User id and name; tank, packed skin and coordinator instance.
            packet.ReadString();
            packet.ReadString();
            // Nine bytes for each player, 1 + 4 + 4, read in one go because none of the values is
            // kept.
            packet.ReadBytes(1 + sizeof(uint32_t) + sizeof(int32_t));
        }
    }
    return total;
}

/// Each has an id, a team's name and a position. A name that is no team fails the request.
void SkipArenaObjects(NetPacket& packet) {
    for (int objects = packet.ReadByte(); objects > 0; --objects) {
        packet.ReadInt32();
        Util::ToEnum<TypeTeam>(packet.ReadString());
        packet.ReadBytes(3 * sizeof(float));
    }
}

}  // namespace

void GameServerRole::GameServerCloseGame() {
    Debug::Log("<b>[GameCoordinator]</b> Setting state to : <b>NO LATE JOINERS</b>");
    coordinator.Send(Server::MATCH_JOINING_UNAVAILABLE());
}

void GameServerRole::GameServerRequestAck(uint32_t requestID) {
    Debug::Log(fmt::format("<b>[GameCoordinator]</b> Request ack : <b>{}</b>", requestID));
    coordinator.Send(Server::SERVER_REQUEST_ACK(requestID));
}

void GameServerRole::ServerBitGame(BitGame val) {
    Debug::Log(fmt::format("Relaying bit game <b>{}</b> to GC", ToText(val)));
    coordinator.Send(Server::MATCH_STATUS(Bits(val), static_cast<uint8_t>(NetworkDaemon::Instance->myLClients.size())));
}

void GameServerRole::MatchPreparedState() { coordinator.Send(Server::MATCH_PREPARED_PRESPAWNS()); }
void GameServerRole::DefeatPlayer(const std::string& uid) { coordinator.Send(Server::MATCH_PLAYER_DEFEATED(uid)); }
void GameServerRole::EditorStart(int32_t bg) { coordinator.Send(Server::SERVER_EDITOR_START(bg)); }
void GameServerRole::SetHostType() { coordinator.Send(Server::SERVER_HOST_TYPE(GameFlow::eternal)); }

void GameServerRole::OnGameServerKeepAlive(NetPacket& /*packet*/) { lastKeepAlive = Clock::TickCount(); }

void GameServerRole::OnGameServerIdentReply(NetPacket& packet) {
    // A refusal returns before any state changes: authorized and lastKeepAlive stay as they were,
    // and nothing is sent.
    if (packet.ReadByte() != kIdentityAccepted) {
        Debug::Log("GC Refused this game server! Reconnecting...");
        return;
    }
    coordinator.authorized = true;
    Debug::Log("Ident reply received. Setting game server status to GC");
    coordinator.SetStatus(false);
    // The accepted reply counts as a sign of life too, so the age of the link is measured from
    // here and not from the initial 0.
    lastKeepAlive = Clock::TickCount();
    coordinator.Send(Server::SERVER_KEEP_ALIVE());
    SetHostType();
}

void GameServerRole::OnGameServerStartGame(NetPacket& packet) {
    Debug::Log("[GameCoordinator] Request to start a battleground");
    GameManager::gameFlow = GameFlow::Init();
    SkipMatchDescription(packet);
    const int players = SkipTeams(packet);
    // Nothing is kept from the objects, but reading them still checks the request: a frame that is
    // too short throws before the line below is logged.
    SkipArenaObjects(packet);
    Debug::Log(fmt::format("GamePlayers are : {} ai: 0", players));
}

}  // namespace hb
