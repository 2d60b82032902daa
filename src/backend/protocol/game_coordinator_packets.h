#pragma once

#include "backend/protocol/net_packet.h"
#include "core/login/login_services.h"

/// One writer for each message that can be sent to the coordinator. Each gives the finished frame.
namespace hb::GameCoordinatorPackets {

/// The quality report on a finished match. Pings are in milliseconds.
struct GameExperience {
    uint16_t lowestPing = 0;
    uint16_t averagePing = 0;
    uint16_t highestPing = 0;
    uint8_t frameRate = 0;
    uint16_t sessionSeconds = 0;
    std::string serverAddress;
    uint16_t arenaId = 0;
    bool scoreRecorded = false;
    std::string battleId;
};

namespace Client {

NetPacket Packet(GameCoordinatorProtocols::ClientMessages id);

/// Also carries the client's build number, the lounge tank and the signed-in user's session token.
FrameBytes AUTH(const SocialProfiles& profiles);
FrameBytes PONG();
FrameBytes DBG_MSG(std::string_view text);

FrameBytes FIND_MATCH(int32_t arenaId);
FrameBytes FIND_MATCH_ETERNAL();
FrameBytes ABANDON_MATCH();
FrameBytes GAME_JOIN_LEAVE(bool inGame);

FrameBytes TANK_UPDATE(uint8_t tankId, uint32_t packedSkin);
FrameBytes SEARCH_USER(std::string_view hint);
FrameBytes FRIEND_REQUEST(int32_t refID);
FrameBytes PARTY_INVITATION(int32_t refID);
/// Throws std::invalid_argument unless the response is one of the three ways to answer.
FrameBytes PARTY_INVITATION_RESPONSE(GameCoordinatorProtocols::PartyProtocol response, int32_t inviterRefID);
FrameBytes PARTY_ABANDON();
FrameBytes PARTY_REQUEST_SUGGESTED_LIST();

FrameBytes SOCIAL_CHAT_MSG(std::string_view text);
FrameBytes SOCIAL_CHAT_SUBSCRIBE();
FrameBytes SOCIAL_CHAT_UNSUBSCRIBE();

FrameBytes LOUNGE_EXPERIENCE(uint8_t lowestFps, uint8_t highestFps, uint8_t averageFps, int32_t roundTripMs);
FrameBytes GAME_EXPERIENCE(const GameExperience& report);

}  // namespace Client

/// What a game server sends.
namespace Server {

NetPacket Packet(GameCoordinatorProtocols::ServerMessages id);

FrameBytes MATCH_PLAYER_DEFEATED(std::string_view userId);
FrameBytes MATCH_JOINING_UNAVAILABLE();
FrameBytes MATCH_PREPARED_PRESPAWNS();
FrameBytes MATCH_STATUS(uint32_t phaseBits, uint8_t joinedPlayers);
FrameBytes SERVER_STATE();
FrameBytes SERVER_IDENTIFICATION();
FrameBytes SERVER_KEEP_ALIVE();
FrameBytes SERVER_REQUEST_ACK(uint32_t requestId);
FrameBytes SERVER_HOST_TYPE(bool eternal);
FrameBytes SERVER_REMOVEPLAYER(std::string_view userId);
FrameBytes SERVER_EDITOR_START(int32_t arenaId);

}  // namespace Server

}  // namespace hb::GameCoordinatorPackets
