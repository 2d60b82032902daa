#include <gmock/gmock.h>

#include "backend/protocol/frame_stream.h"
#include "backend/protocol/game_coordinator_packets.h"
#include "core/data/data.h"
#include "presentation/appearance/appearance.h"

namespace hb {
namespace {

using namespace GameCoordinatorPackets;
using GameCoordinatorProtocols::PartyProtocol;

std::string Hex(const FrameBytes& bytes) { return fmt::format("{:02X}", fmt::join(bytes, " ")); }

TEST(CoordinatorPackets, EveryWriterIsByteExact) {
    Appearance::mySkin.tank_id = 3;
    Appearance::mySkinPacked = 0x01020304;
    Data::user.pwg = "tk";
    const SocialProfiles profiles{{AuthService::Provider::QUILLMOOR, {.UserID = "a"}},
                                  {AuthService::Provider::GOOGLE_PLAY_GAMES, {.UserID = ""}}};
    const std::pair<FrameBytes, const char*> cases[] = {
        {Client::AUTH(profiles), "1B 00 BF 00 2A 7C 00 00 02 01 00 01 00 61 02 00 00 00 03 04 03 02 01 02 00 74 6B"},
        {Client::AUTH({}), "12 00 BF 00 2A 7C 00 00 00 03 04 03 02 01 02 00 74 6B"},
        {Client::FIND_MATCH(2), "08 00 BF 03 02 00 00 00"},
        {Client::FIND_MATCH_ETERNAL(), "04 00 BF 2E"},
        {Client::ABANDON_MATCH(), "04 00 BF 05"},
        {Client::PONG(), "04 00 BF 26"},
        {Client::TANK_UPDATE(8, 0xAABBCCDD), "09 00 BF 24 08 DD CC BB AA"},
        {Client::SEARCH_USER("abc"), "09 00 BF 25 03 00 61 62 63"},
        {Client::SOCIAL_CHAT_MSG("é€!"), "09 00 BF 28 03 00 3F 3F 21"},
        {Client::SOCIAL_CHAT_SUBSCRIBE(), "04 00 BF 29"},
        {Client::SOCIAL_CHAT_UNSUBSCRIBE(), "04 00 BF 2A"},
        {Client::PARTY_INVITATION(-2), "08 00 BF 0A FE FF FF FF"},
        {Client::PARTY_INVITATION_RESPONSE(PartyProtocol::INVITE_ACCEPT, 7), "08 00 BF 0C 07 00 00 00"},
        {Client::PARTY_INVITATION_RESPONSE(PartyProtocol::INVITE_DECLINE, 7), "09 00 BF 0D 07 00 00 00 00"},
        {Client::PARTY_INVITATION_RESPONSE(PartyProtocol::INVITE_DECLINE_AND_IGNORE, 7), "09 00 BF 0D 07 00 00 00 01"},
        {Client::PARTY_ABANDON(), "04 00 BF 10"},
        {Client::PARTY_REQUEST_SUGGESTED_LIST(), "04 00 BF 14"},
        {Client::FRIEND_REQUEST(1), "08 00 BF 15 01 00 00 00"},
        {Client::GAME_JOIN_LEAVE(true), "04 00 BF 20"},
        {Client::GAME_JOIN_LEAVE(false), "04 00 BF 21"},
        {Client::DBG_MSG(""), "06 00 BF 27 00 00"},
        {Client::LOUNGE_EXPERIENCE(1, 3, 2, 258), "0B 00 BF 2C 01 03 02 02 01 00 00"},
        {Client::GAME_EXPERIENCE({1, 2, 3, 60, 300, "s", 0xFFFF, true, "b"}),
         "1B 00 BF 2B 3C 01 00 02 00 03 00 2C 01 01 00 73 FF FF 00 00 01 00 00 00 01 00 62"},
        {Server::MATCH_PLAYER_DEFEATED("u"), "07 00 DF 03 01 00 75"},
        {Server::MATCH_JOINING_UNAVAILABLE(), "04 00 DF 04"},
        {Server::MATCH_PREPARED_PRESPAWNS(), "04 00 DF 05"},
        {Server::MATCH_STATUS(0x100, 6), "09 00 DF 06 00 01 00 00 06"},
        {Server::SERVER_STATE(), "04 00 DF 07"},
        {Server::SERVER_IDENTIFICATION(), "04 00 DF 08"},
        {Server::SERVER_KEEP_ALIVE(), "04 00 DF 09"},
        {Server::SERVER_REQUEST_ACK(5), "08 00 DF 0A 05 00 00 00"},
        {Server::SERVER_HOST_TYPE(true), "05 00 DF 0B 01"},
        {Server::SERVER_REMOVEPLAYER("u"), "07 00 DF 0C 01 00 75"},
        {Server::SERVER_EDITOR_START(4), "08 00 DF 0D 04 00 00 00"},
    };
    for (const auto& [frame, expected] : cases) EXPECT_EQ(Hex(frame), expected);
    EXPECT_THAT(Hex(Client::SEARCH_USER(std::string(300, 'a'))), testing::StartsWith("32 01 BF 25 2C 01 61"));
}

TEST(NetPacket, ReadsInOrderAndFailsPastTheEnd) {
    NetPacket packet(FrameBytes{0x02, 0x00, 0xE9, 'a', 0x00, 0x00, 0x80, 0xBF, 1, 2, 3});
    EXPECT_THROW(packet.Write(uint8_t{1}), std::logic_error);
    EXPECT_EQ(packet.ReadString(), "?a");
    EXPECT_EQ(packet.ReadSingle(), -1);
    EXPECT_THAT([&] { packet.ReadInt32(); }, testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("hit EOS")));
    EXPECT_THROW(packet.ReadByte(), std::out_of_range);
}

TEST(FrameStream, CutsTheSameFramesWhereverTheChunksEnd) {
    const FrameBytes bytes{4, 0, 0xBF, 38, 6, 0, 0xBF, 8, 1, 0, 4, 0, 0xBF, 2};
    for (size_t cut = 0; cut <= bytes.size(); ++cut) {
        FrameStream stream;
        std::vector<std::string> frames;
        for (const auto chunk : {std::span(bytes).first(cut), std::span(bytes).subspan(cut)}) {
            stream.Append(chunk);
            while (const auto frame = stream.Next()) frames.push_back(Hex(frame->Array()));
            EXPECT_FALSE(stream.IsBroken());
        }
        EXPECT_THAT(frames, testing::ElementsAre("04 00 BF 26", "06 00 BF 08 01 00", "04 00 BF 02")) << cut;
    }
}

}  // namespace
}  // namespace hb
