#include "backend/coordinator/game_coordinator.h"

#include "core/data/data.h"
#include "game/match/game_manager.h"
#include "net/daemon/network_daemon.h"
#include "net/loading/battleground_io.h"
#include "platform/io/build_info.h"
#include "platform/io/content.h"
#include "platform/scene/scenes.h"
#include "presentation/appearance/appearance.h"
#include "tests/core/signed_in_fixture.h"

namespace hb {
namespace {

using standin::Frame;
using standin::Message;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Signed in and connected, but still waiting for the lounge.
struct CoordinatorLink : SignedInFixture {
    void SetUp() override {
        StartAndLoad();
        Settle();
    }
    static void OpenLounge() {
        Scenes::loaded.Raise("CanvasLounge", LoadMode::Single);
        Appearance::mySkin.tank_id = 1;
        Appearance::signal.Set();
    }
    static GameCoordinator& Coordinator() { return *GameCoordinator::Instance; }
    static bool Authorized() { return Coordinator().IsAuthorized(); }

    size_t Count(Message id) { return standIn.Coordinator().Received(id).size(); }
    void Deliver(std::initializer_list<Frame> frames) {
        for (const Frame& frame : frames) standIn.Coordinator().SendToAll(frame);
        Settle();
    }
};

struct CoordinatorSession : CoordinatorLink {
    void SetUp() override {
        CoordinatorLink::SetUp();
        OpenLounge();
        ASSERT_TRUE(RunUntil(Authorized));
        Settle();
        log.errors.clear();
    }
    static SocialSession& Social() { return Coordinator().social; }
};

Frame Queued() { return Frame(Message::MATCH_IN_QUEUE).Write<uint16_t>(1); }

Frame Preparing(uint8_t state, uint8_t teams, const std::string& scene, bool whole = true, int32_t port = 9) {
    Frame frame(Message::GAME_PREPARING);
    frame.Write<uint8_t>(state).Write<uint8_t>(teams).Write<uint8_t>(3).Write<int32_t>(7);
    frame.WriteString(scene).WriteString("Name").Write<int32_t>(1).Write<int32_t>(180);
    if (state == 4) frame.WriteString("127.0.0.1").Write<int32_t>(port);
    frame.Write<uint8_t>(1).Write<uint8_t>(2).WriteString("Ann").Write<uint8_t>(5);
    return whole ? frame.Write<uint32_t>(77) : frame;
}

Frame Members(int32_t owner, std::vector<int32_t> others) {
    Frame frame(Message::PARTY_PRIVILEGES);
    frame.Write<uint8_t>(1 + others.size()).Write<int32_t>(owner).WriteString("Owner").Write<bool>(true);
    frame.Write<uint8_t>(2).Write<uint32_t>(20);
    for (const int32_t refID : others) {
        frame.Write<int32_t>(refID).WriteString("Member").Write<bool>(false).Write<bool>(true);
        frame.Write<uint8_t>(3).Write<uint32_t>(30);
    }
    return frame;
}

Frame Left(int32_t refID) { return Frame(Message::PARTY_ABANDON).Write<int32_t>(refID).WriteString(""); }

TEST_F(CoordinatorLink, OnlyTheLatestChannelAuthenticatesAndOnlyOnceTheLoungeIsReady) {
    Coordinator().Connect();
    Settle();
    Deliver({Queued()});
    EXPECT_EQ(Count(Message::AUTH), 0U);
    EXPECT_FALSE(Coordinator().matchmaking.InQueue());

    OpenLounge();
    RunWithNetwork(2000);
    EXPECT_TRUE(Authorized());
    EXPECT_EQ(Count(Message::AUTH), 1U);
    EXPECT_TRUE(Coordinator().matchmaking.InQueue()) << "the frame that came early was held";
    EXPECT_EQ(Coordinator().social.MyUsername(), Data::user.username);
    EXPECT_THAT(log.lines, testing::Each(testing::Not(HasSubstr(Data::user.pwg))));
}

TEST_F(CoordinatorLink, ARefusalIsRetriedAboutTwiceASecondUntilShutdown) {
    standIn.Coordinator().RefuseAuthentication(true);
    OpenLounge();
    RunWithNetwork(3000);
    EXPECT_THAT(Count(Message::AUTH), testing::AnyOf(5U, 6U));

    Coordinator().Shutdown();
    Settle();
    const size_t sent = Count(Message::AUTH);
    RunWithNetwork(3000);
    EXPECT_EQ(Count(Message::AUTH), sent);
    EXPECT_THAT(log.lines, Contains("[GC] Will no longer connect to GC as shutdown was initiated"));
}

TEST_F(CoordinatorSession, PingsEvery4500MillisecondsAndReturnsAfterAnOutage) {
    RunWithNetwork(4300);
    EXPECT_EQ(Count(Message::PING), 1U);
    RunWithNetwork(300);
    EXPECT_EQ(Count(Message::PING), 2U);

    Deliver({Queued()});
    standIn.Coordinator().Stop();
    RunWithNetwork(2000);
    EXPECT_FALSE(Authorized());
    EXPECT_FALSE(Coordinator().matchmaking.InQueue());

    // The old session's next ping falls due while the new one waits for its answer.
    standIn.Coordinator().Ignore(Message::AUTH);
    standIn.Coordinator().Start();
    RunWithNetwork(4000);
    EXPECT_EQ(Count(Message::AUTH), 2U);
    EXPECT_EQ(Count(Message::PING), 2U);

    standIn.Coordinator().Behave();
    standIn.Coordinator().DropLinks();
    EXPECT_TRUE(RunUntil(Authorized, 700));
}

TEST_F(CoordinatorSession, ABadFrameCostsOnlyItselfButABadLengthCostsTheConnection) {
    standIn.Coordinator().SendToAll(FrameBytes{4, 0, 0xDF, 1, 4, 0, 0xBF, 0, 4, 0, 0xBF, 200});
    Deliver({Frame(Message::SOCIAL_CHAT_MESSAGE), Queued()});
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("header constant! [223]"), HasSubstr("constant!! [AUTH]"),
                                                 HasSubstr("constant!! [200]"), HasSubstr("hit EOS")));
    EXPECT_TRUE(Coordinator().matchmaking.InQueue());

    Coordinator().SearchUser(std::string(70'000, 'a'));
    Settle();
    EXPECT_EQ(Count(Message::USER_SEARCH_BY_NAME), 0U);
    EXPECT_TRUE(Authorized());

    standIn.Coordinator().SendToAll(FrameBytes{0, 0, 0, 0});
    Settle();
    EXPECT_FALSE(Authorized());
    EXPECT_TRUE(RunUntil(Authorized));
}

TEST_F(CoordinatorSession, AFrameWhoseRestNeverComesCostsTheConnectionOnceTheSilenceLimitHasPassed) {
    const size_t authentications = Count(Message::AUTH);
    // Its head announces 65,535 bytes; the pings that follow only add to it.
    standIn.Coordinator().SendToAll(FrameBytes{0xFF, 0xFF, 0xBF, 0});
    RunFor(TcpChannel::kSilenceLimitMs - 500);
    EXPECT_TRUE(Authorized());
    EXPECT_THAT(log.errors, IsEmpty());
    RunFor(600);
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("rest of a frame")));
    EXPECT_TRUE(RunUntil([&] { return Authorized() && Count(Message::AUTH) > authentications; }));
}

TEST_F(CoordinatorSession, EveryEndOfASearchClearsTheQueueFlag) {
    for (const Frame& end : {Frame(Message::MATCH_ABANDON_QUEUE), Frame(Message::MATCH_ABANDONED).WriteString("Why"),
                             Frame(Message::MATCH_NO_SERVERS), Frame(Message::GAME_PREPARING_FAILED)}) {
        Deliver({Queued(), Frame(Message::GAME_PREPARING).Write<uint8_t>(2)});
        EXPECT_TRUE(Coordinator().matchmaking.InQueue());
        Deliver({end});
        EXPECT_FALSE(Coordinator().matchmaking.InQueue());
    }
    NetworkDaemon::gameRunning = true;
    Deliver({Queued()});
    EXPECT_FALSE(Coordinator().matchmaking.InQueue());
    NetworkDaemon::gameRunning = false;
}

TEST_F(CoordinatorSession, OnlyASoundPreparationOpensTheHostGate) {
    Content::AddRoot(std::filesystem::path(BuildInfo::kSourceFolder) / "tests/net/match_content");
    const Task<bool> gate = BattlegroundIO::Instance->hostLoader.Signal();
    Deliver({Preparing(4, 5, "EmptyArena"), Preparing(4, 2, "../Scenes/EmptyArena"), Preparing(4, 2, "Nowhere"),
             Preparing(4, 2, "EmptyArena", false)});
    EXPECT_FALSE(gate.IsDone());
    EXPECT_THAT(GameManager::gamePlayers, IsEmpty());
    EXPECT_THAT(posted, Contains("Match preparation FAILED! No game servers available").Times(3));

    Deliver({Preparing(3, 2, "EmptyArena")});
    EXPECT_FALSE(gate.IsDone());
    EXPECT_THAT(GameManager::gamePlayers, testing::ElementsAre(testing::FieldsAre("Ann", 5, 77, 2)));

    standIn.Coordinator().SendToAll(Frame(Message::MATCH_FOUND).WriteString("127.0.0.1").Write<int32_t>(9));
    EXPECT_TRUE(RunUntil([&] { return gate.IsDone(); }));
    EXPECT_EQ(GameManager::arena.port, 9);
}

TEST_F(CoordinatorSession, APortOutOfRangeIsNeverCutDownAndTheMatchFailsToStart) {
    Content::AddRoot(std::filesystem::path(BuildInfo::kSourceFolder) / "tests/net/match_content");
    for (const int32_t port : {0, -1, 65536, 70000, 0x10009}) {
        SCOPED_TRACE(port);
        log.lines.clear();
        posted.clear();
        const Task<bool> gate = BattlegroundIO::Instance->hostLoader.Signal();
        Deliver({Preparing(4, 2, "EmptyArena", true, port)});
        EXPECT_FALSE(gate.IsDone());
        EXPECT_THAT(posted, Contains("Match preparation FAILED! No game servers available"));
        EXPECT_THAT(log.lines, Contains(HasSubstr(fmt::format("port {} is out of range", port))));

        // The address that follows a preparation ends the load under way.
        Deliver({Preparing(3, 2, "EmptyArena")});
        standIn.Coordinator().SendToAll(Frame(Message::MATCH_FOUND).WriteString("127.0.0.1").Write<int32_t>(port));
        ASSERT_TRUE(RunUntil([&] { return gate.IsDone(); }));
        EXPECT_FALSE(gate.Result());
        EXPECT_EQ(GameManager::arena.port, 0);
        RunFrames(5);
        EXPECT_FALSE(NetworkDaemon::gameRunning);
    }
}

TEST_F(CoordinatorSession, ARequestTakesOnlyItsOwnAnswerAndNoneOnceItHasTimedOut) {
    standIn.Coordinator().Ignore(Message::PARTY_INVITATION);
    const auto unanswered = Social().Invite(900);
    RunWithNetwork(9900);
    EXPECT_FALSE(unanswered.IsDone()) << "a ping's echo is no answer";
    RunWithNetwork(200);
    EXPECT_EQ(unanswered.Result().kind, InvitationOutcome::Kind::TimedOut);

    const auto refused = Social().Invite(901);
    const auto suggestions = Social().RequestSuggestions();
    Settle();
    EXPECT_THAT(suggestions.Result(), testing::Not(IsEmpty()));
    Deliver({Frame(Message::PARTY_INVITATION_FAILED).Write<int32_t>(0).WriteString("").Write<uint8_t>(2)});
    EXPECT_EQ(refused.Result().reason, "Player is in another party");
}

TEST_F(CoordinatorSession, APartyThatEmptiesDuringAMatchLeavesThePlayerItsOwner) {
    NetworkDaemon::gameRunning = true;
    Deliver({Members(900, {Social().MyRefID(), 901})});
    ASSERT_THAT(Social().Party(), SizeIs(3));
    EXPECT_THAT(Social().Party()[0], testing::FieldsAre(900, "Owner", true, false, 2, 20));
    EXPECT_THAT(Social().Party()[2], testing::FieldsAre(901, "Member", false, true, 3, 30));

    Deliver({Left(901)});
    EXPECT_THAT(Social().Party(), SizeIs(2));
    EXPECT_FALSE(Social().LocalOwnsParty());
    Deliver({Left(900)});
    EXPECT_THAT(Social().Party(), IsEmpty());
    EXPECT_TRUE(Social().LocalOwnsParty());
    NetworkDaemon::gameRunning = false;
}

TEST_F(CoordinatorSession, AFriendKeepsTheFirstRecordUntilGoingOffline) {
    const auto status = [](bool online, int32_t seconds) {
        Frame frame(Message::SOCIAL_PLAYER_STATUS_CHANGE);
        return frame.Write<bool>(online).Write<int32_t>(900).WriteString("Bo").Write<int32_t>(seconds).Write<bool>(
            true);
    };
    const size_t before = Social().Friends().size();
    Deliver({status(true, 60), status(true, 5)});
    RunWithNetwork(2000);
    ASSERT_THAT(Social().Friends(), SizeIs(before + 1));
    EXPECT_EQ(Social().Friends().back().TimeOnline(), 62);
    Deliver({status(false, 0)});
    EXPECT_THAT(Social().Friends(), SizeIs(before));
}

TEST_F(CoordinatorSession, ChatComesBackAsAnEventAndOnlyAnUnknownRelayCommandIsReported) {
    std::vector<ChatLine> chat;
    Coordinator().EventOnSocialChatMessage.Add(&lifetime, [&](const ChatLine& line) { chat.push_back(line); });
    Coordinator().SocialChatSubscribe();
    Coordinator().SocialChatMessage("héllo");
    Settle();
    EXPECT_THAT(chat, Contains(testing::FieldsAre(Data::user.username, "h?llo", Social().MyRefID(), 1, 0, testing::_,
                                                  testing::_)));

    const auto relay = [](const char* text) { return Frame(Message::BACKEND_MESSAGE).WriteString(text); };
    Deliver(
        {relay(""), relay("null"), relay(R"({"cmd": "award", "pld": {}})"), relay(R"({"cmd": "Award", "pld": 5})")});
    EXPECT_THAT(posted, Contains(HasSubstr("callback of the auditor message")).Times(1));
    EXPECT_THAT(log.lines, Contains("<b><color=teal>Payload</color></b> : 5"));
    EXPECT_THAT(log.errors, IsEmpty());
}

/// Spaces between the bytes, as the wire shows them.
FrameBytes FromHex(std::string_view hex) {
    FrameBytes bytes;
    for (size_t at = 0; at + 1 < hex.size(); at += 3)
        bytes.push_back(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
    return bytes;
}

TEST_F(CoordinatorSession, ReadsWhatTheCoordinatorWritesByteForByte) {
    Content::AddRoot(std::filesystem::path(BuildInfo::kSourceFolder) / "tests/net/match_content");
    std::vector<ChatLine> chat;
    Coordinator().EventOnSocialChatMessage.Add(&lifetime, [&](const ChatLine& line) { chat.push_back(line); });
    const Task<bool> gate = BattlegroundIO::Instance->hostLoader.Signal();
    // A preparation with the game server's address: 2 teams of 3 in arena 7, "EmptyArena", named "Name", type 1, 180 s,
    // at 127.0.0.1:9, with one player "Ann" of team 2 in tank 5 and skin 77.
    standIn.Coordinator().SendToAll(
        FromHex("40 00 BF 22 04 02 03 07 00 00 00 0A 00 45 6D 70 74 79 41 72 65 6E 61 04 00 4E 61 6D 65 01 00 00 00 B4 "
                "00 00 00 "
                "09 00 31 32 37 2E 30 2E 30 2E 31 09 00 00 00 01 02 03 00 41 6E 6E 05 4D 00 00 00"));
    // A chat line from id 9, "Bo", sent 1000 ms ago as message 3, from tank 2 in skin 0x2000, saying "hi" and "?".
    standIn.Coordinator().SendToAll(
        FromHex("1D 00 BF 28 09 00 00 00 02 00 42 6F E8 03 00 00 03 00 00 00 02 00 20 00 00 "
                "02 00 68 E9"));
    Settle();

    EXPECT_TRUE(gate.IsDone());
    const DataArena& arena = GameManager::arena;
    EXPECT_THAT(std::tie(arena.id, arena.scene, arena.name, arena.teams, arena.players, arena.gametime, arena.ip),
                testing::FieldsAre(7, "EmptyArena", "Name", 2, 3, 180, "127.0.0.1"));
    EXPECT_EQ(arena.port, 9);
    EXPECT_EQ(arena.type, TypeArena{1});
    EXPECT_THAT(GameManager::gamePlayers, testing::ElementsAre(testing::FieldsAre("Ann", 5, 77, 2)));
    EXPECT_THAT(chat, testing::ElementsAre(testing::FieldsAre("Bo", "h?", 9, 2, 0x2000, 1000, 3)));
    // Nothing listens on that port; the match's own failure to connect is not the coordinator's.
    EXPECT_THAT(log.errors, testing::Each(testing::Not(HasSubstr("GameCoordinator"))));
}

TEST_F(CoordinatorSession, ReportsCarryTruncatedLowsMeansAndHighs) {
    Coordinator().GameExperienceFeedback();
    GameManager::experience.pingCounters = {50, 61, 40};
    GameManager::experience.fpsCounters = {59.9F, 60.9F};
    Coordinator().GameExperienceFeedback();
    Coordinator().LoungeExperienceFeedback({59.9F, 60.9F});
    Settle();

    ASSERT_EQ(Count(Message::GAME_EXPERIENCE), 1U);
    const auto payload = [&](Message id, int size) {
        const FrameBytes bytes = standIn.Coordinator().Received(id).at(0).WireBytes();
        return FrameBytes(bytes.begin() + 4, bytes.begin() + 4 + size);
    };
    EXPECT_EQ(payload(Message::GAME_EXPERIENCE, 7), (FrameBytes{60, 40, 0, 50, 0, 61, 0}));
    EXPECT_EQ(payload(Message::LOUNGE_EXPERIENCE, 3), (FrameBytes{59, 60, 60}));
}

}  // namespace
}  // namespace hb
