/*
 * Writes each outgoing message as a complete frame: a head with the sender's side and the message
 * id, then the fields in a fixed order. Frame() does this for nearly all of them, while AUTH
 * builds its packet by hand because it holds a list. Fields carry no names or types on the wire,
 * so their order and width are the whole agreement with the reader.
 */
#include "backend/protocol/game_coordinator_packets.h"

#include <stdexcept>

#include "core/data/data.h"
#include "game/game_x.h"
#include "presentation/appearance/appearance.h"

namespace hb::GameCoordinatorPackets {
namespace {

using GameCoordinatorProtocols::ClientMessages;
using GameCoordinatorProtocols::PartyProtocol;
using GameCoordinatorProtocols::ServerMessages;

using Client::Packet;
using Server::Packet;

// The type of each argument picks the Write overload and with it the width on the wire, so
// changing a parameter's type changes the message. The fold writes from left to right.
// DBG_MSG("abc") gives 4 head bytes, 2 for the text's length and 3 for the text: 9 in all.
template <class Id, class... Fields>
FrameBytes Frame(Id id, const Fields&... fields) {
    // The type of the id chooses between the two Packet functions, so a client id cannot end up
    // behind a server header.
    NetPacket packet = Packet(id);
    (packet.Write(fields), ...);
    return packet.Array();
}

// Gives a bool a fixed form on the wire, one byte of 1 or 0.
uint8_t Flag(bool value) { return value ? 1 : 0; }

}  // namespace

namespace Client {

NetPacket Packet(ClientMessages id) { return {GameCoordinatorProtocols::CLIENT, static_cast<uint8_t>(id)}; }

FrameBytes AUTH(const SocialProfiles& profiles) {
    NetPacket packet = Packet(ClientMessages::AUTH);
    // The braces fix the build number at 32 bits whatever its own type is, and refuse a constant
    // that does not fit. The number of profiles must come before the entries, since nothing else
    // marks where the list ends.
    packet.Write(int32_t{GameX::build}).Write(static_cast<uint8_t>(profiles.size()));
    for (const auto& [provider, profile] : profiles)
        packet.Write(static_cast<uint16_t>(provider)).Write(profile.UserID);
    // These follow the last profile directly. With no profiles at all, they come right after a
    // count of 0.
    return packet.Write(Appearance::mySkin.tank_id).Write(Appearance::mySkinPacked).Write(Data::user.pwg).Array();
}

// The answer to a ping uses the PING id itself and has no fields, so the frame is just its head.
FrameBytes PONG() { return Frame(ClientMessages::PING); }
FrameBytes DBG_MSG(std::string_view text) { return Frame(ClientMessages::DBMSG, text); }

FrameBytes FIND_MATCH(int32_t arenaId) { return Frame(ClientMessages::MATCH_FIND, arenaId); }
FrameBytes FIND_MATCH_ETERNAL() { return Frame(ClientMessages::MATCH_FIND_ETERNAL); }
FrameBytes ABANDON_MATCH() { return Frame(ClientMessages::MATCH_ABANDON); }
// There is no field for the direction: the message id alone says whether the player joined or
// left.
FrameBytes GAME_JOIN_LEAVE(bool inGame) {
    return Frame(inGame ? ClientMessages::GAME_JOINED : ClientMessages::GAME_LEFT);
}

FrameBytes TANK_UPDATE(uint8_t tankId, uint32_t packedSkin) {
    return Frame(ClientMessages::LOUNGE_TANK_UPDATE, tankId, packedSkin);
}
FrameBytes SEARCH_USER(std::string_view hint) { return Frame(ClientMessages::USER_SEARCH_BY_NAME, hint); }
FrameBytes FRIEND_REQUEST(int32_t refID) { return Frame(ClientMessages::FRIEND_LIST_INVITATION, refID); }
FrameBytes PARTY_INVITATION(int32_t refID) { return Frame(ClientMessages::PARTY_INVITATION, refID); }

// Three answers share two message ids. Accepting sends only the inviter, while both ways of
// declining send the inviter and one more byte, 0 for a plain decline and 1 for ignoring as well.
FrameBytes PARTY_INVITATION_RESPONSE(PartyProtocol response, int32_t inviterRefID) {
    switch (response) {
        case PartyProtocol::INVITE_ACCEPT: return Frame(ClientMessages::PARTY_INVITATION_ACCEPT, inviterRefID);
        case PartyProtocol::INVITE_DECLINE:
        case PartyProtocol::INVITE_DECLINE_AND_IGNORE:
            return Frame(ClientMessages::PARTY_INVITATION_DECLINE, inviterRefID,
                         Flag(response == PartyProtocol::INVITE_DECLINE_AND_IGNORE));
        // The enum has values that are no answer, and these stop here before any frame is built.
        default: throw std::invalid_argument("Not an answer to a party invitation");
    }
}

FrameBytes PARTY_ABANDON() { return Frame(ClientMessages::PARTY_ABANDON); }
FrameBytes PARTY_REQUEST_SUGGESTED_LIST() { return Frame(ClientMessages::PARTY_REQUEST_SUGGESTED_LIST); }

FrameBytes SOCIAL_CHAT_MSG(std::string_view text) { return Frame(ClientMessages::SOCIAL_CHAT_MESSAGE, text); }
FrameBytes SOCIAL_CHAT_SUBSCRIBE() { return Frame(ClientMessages::SOCIAL_CHAT_SUBSCRIBE); }
FrameBytes SOCIAL_CHAT_UNSUBSCRIBE() { return Frame(ClientMessages::SOCIAL_CHAT_UNSUBSCRIBE); }

// Each frame rate takes one byte, so a caller has to bring higher rates down to 255 itself. The
// round trip has 32 bits.
FrameBytes LOUNGE_EXPERIENCE(uint8_t lowestFps, uint8_t highestFps, uint8_t averageFps, int32_t roundTripMs) {
    return Frame(ClientMessages::LOUNGE_EXPERIENCE, lowestFps, highestFps, averageFps, roundTripMs);
}

// The order on the wire is not that of the struct: the frame rate goes first, and the pings run
// lowest, average, highest. The arena id is widened from 16 to 32 bits and the flag from one byte
// to 32 bits, so passing either one as it is would shift the battle id behind them.
FrameBytes GAME_EXPERIENCE(const GameExperience& report) {
    return Frame(ClientMessages::GAME_EXPERIENCE, report.frameRate, report.lowestPing, report.averagePing,
                 report.highestPing, report.sessionSeconds, report.serverAddress, int32_t{report.arenaId},
                 int32_t{Flag(report.scoreRecorded)}, report.battleId);
}

}  // namespace Client

namespace Server {

NetPacket Packet(ServerMessages id) { return {GameCoordinatorProtocols::SERVER, static_cast<uint8_t>(id)}; }

FrameBytes MATCH_PLAYER_DEFEATED(std::string_view userId) { return Frame(ServerMessages::MATCH_DEFEAT_PLAYER, userId); }
FrameBytes MATCH_JOINING_UNAVAILABLE() { return Frame(ServerMessages::MATCH_CLOSE_STATE); }
FrameBytes MATCH_PREPARED_PRESPAWNS() { return Frame(ServerMessages::MATCH_OBJECTS_PRESPAWNED); }
// The phase bits come first as 32 bits, then the number of players in a single byte.
FrameBytes MATCH_STATUS(uint32_t phaseBits, uint8_t joinedPlayers) {
    return Frame(ServerMessages::MATCH_STATUS, phaseBits, joinedPlayers);
}
FrameBytes SERVER_STATE() { return Frame(ServerMessages::SERVER_STATE); }
FrameBytes SERVER_IDENTIFICATION() { return Frame(ServerMessages::SERVER_IDENTIFICATION); }
FrameBytes SERVER_KEEP_ALIVE() { return Frame(ServerMessages::SERVER_KEEP_ALIVE); }
FrameBytes SERVER_REQUEST_ACK(uint32_t requestId) { return Frame(ServerMessages::SERVER_REQUEST_ACK, requestId); }
// The flag is sent in both cases, so a host that is not eternal says so with a 0 instead of
// leaving the field out.
FrameBytes SERVER_HOST_TYPE(bool eternal) { return Frame(ServerMessages::SERVER_HOST_TYPE, Flag(eternal)); }
FrameBytes SERVER_REMOVEPLAYER(std::string_view userId) { return Frame(ServerMessages::SERVER_REMOVEPLAYER, userId); }
FrameBytes SERVER_EDITOR_START(int32_t arenaId) { return Frame(ServerMessages::SERVER_EDITOR_START, arenaId); }

}  // namespace Server

}  // namespace hb::GameCoordinatorPackets
