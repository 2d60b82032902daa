#include <chrono>
#include <thread>

#include "platform/async/clock.h"
#include "standin/loopback.h"
#include "tests/standin/stand_in_fixture.h"

namespace hb::standin {
namespace {

using enum Message;
using testing::ElementsAre;

constexpr int32_t kBotAda = 1000001;
constexpr int32_t kBotBruno = 1000002;
constexpr int32_t kBotCleo = 1000003;
// FakeHost only returns this number and opens nothing on it; the tests check that it reaches the
// client.
constexpr uint16_t kMatchPort = 4321;

/// Pumps the stand-in until the condition holds, and throws if that takes seconds.
void PumpUntil(StandIn& standIn, const std::function<bool()>& condition) {
    // Uses the real clock, because the tests move Clock by hand. The limit turns a reply that
    // never comes into an exception instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The coordinator did not answer");
        standIn.Pump();
        std::this_thread::yield();
    }
}

/// A client's end of a coordinator link.
class Client {
public:
    /// Connects and sends AUTH.
    Client(StandIn& standIn, const Caller& web, uint8_t tankId = 2) : web(web), standIn(standIn) {
        socket.Connect({kLoopback, standIn.BoundPorts().coordinator});
        // The comma polls the socket first and then asks whether it is connected.
        PumpUntil(standIn, [&] { return socket.Poll(), socket.IsConnected(); });
        Frame auth(AUTH);
        auth.Write<int32_t>(1).Write<uint8_t>(1).Write<uint16_t>(1).WriteString("device");
        // The last field is the token from the web sign-in, by which the coordinator knows the
        // account.
        Send(auth.Write<uint8_t>(tankId).Write<uint32_t>(0x4000).WriteString(web.user["pwg"].AsString()));
    }

    void Send(const Frame& frame) { socket.Send(frame.WireBytes()); }
    void Send(Message id, int32_t number) { Send(Frame(id).Write<int32_t>(number)); }

    /// The payload of the next frame with this id, good until the next call. Frames before it are skipped.
    ByteReader Await(Message id) {
        PumpUntil(standIn, [&] {
            Receive();
            // Cuts frames until one has the wanted id or no whole frame is left. Skipped frames
            // are gone for good, so a test must wait for frames in the order they arrive; those
            // behind the match stay in the stream for the next call. The frame is kept in last
            // because the returned reader reads from it.
            do last = Frame::Cut(stream);
            while (last && last->Id() != id);
            return last.has_value();
        });
        return last->Reader();
    }

    void AwaitClose() {
        // Relies on an open link with nothing to read giving a count of zero; only a missing count
        // means closed.
        PumpUntil(standIn, [&] { return !Receive(); });
    }

    int32_t RefId() const { return standIn.State().Find(web.Id())->refId; }

    const Caller web;
    TcpSocket socket;

private:
    // Adds at most 4096 bytes to the stream, which may end in the middle of a frame, and returns
    // false once the socket gives no count.
    bool Receive() {
        std::array<uint8_t, 4096> buffer{};
        const std::optional<size_t> count = socket.Receive(buffer);
        stream.insert(stream.end(), buffer.begin(), buffer.begin() + static_cast<ptrdiff_t>(count.value_or(0)));
        return count.has_value();
    }

    StandIn& standIn;
    std::vector<uint8_t> stream;
    std::optional<Frame> last;
};

// Copies the bytes, so the result outlives the client's next Await.
std::vector<uint8_t> Rest(ByteReader reader) {
    const auto bytes = reader.ReadBytes(reader.Remaining());
    return {bytes.begin(), bytes.end()};
}

/// The names in a PARTY_PRIVILEGES payload, the leader's with a star.
std::vector<std::string> PartyIn(ByteReader reader) {
    // The first byte is the number of members, and sizes the vector that the loop fills.
    std::vector<std::string> names(reader.Read<uint8_t>());
    for (std::string& name : names) {
        reader.Read<int32_t>();
        name = Frame::ReadString(reader);
        const bool leads = reader.Read<bool>();
        if (leads) name += "*";
        // What follows the leader's flag is one byte shorter than for other members. A wrong
        // length would garble the next name or leave bytes for the check below.
        reader.ReadBytes(leads ? 5 : 6);
    }
    EXPECT_EQ(reader.Remaining(), 0U);
    return names;
}

// The test reads the plans, sets the presence that is answered for everyone, and calls report
// itself to end a match.
struct FakeHost : MatchHost {
    std::optional<uint16_t> Open(const MatchPlan& plan, ReportResults reportResults) override {
        plans.push_back(plan);
        report = std::move(reportResults);
        return kMatchPort;
    }
    Presence PresenceOf(const std::string&) const override { return presence; }
    Presence PresenceIn(const std::string&, const std::string&) const override { return presence; }
    void Pump() override {}

    std::vector<MatchPlan> plans;
    ReportResults report;
    Presence presence = Presence::None;
};

class StandInCoordinator : public StandInFixture {
protected:
    std::unique_ptr<Client> Join(const std::string& deviceId, uint8_t tankId = 2) {
        auto client = std::make_unique<Client>(*standIn, SignIn(deviceId), tankId);
        client->Await(AUTH_SUCCESS);
        return client;
    }

    FakeHost& Host() {
        auto host = std::make_unique<FakeHost>();
        FakeHost& result = *host;
        standIn->SetMatchHost(std::move(host));
        return result;
    }

    static void FormParty(Client& leader, Client& guest) {
        leader.Send(PARTY_INVITATION, guest.RefId());
        leader.Await(PARTY_INVITATION_SENT);
        // Accepts with the inviter's id taken from the invitation. Only the leader's party list is
        // read here; the guest's stays in its stream for the test.
        guest.Send(PARTY_INVITATION_ACCEPT, guest.Await(PARTY_INVITATION).Read<int32_t>());
        leader.Await(PARTY_PRIVILEGES);
    }
};

TEST_F(StandInCoordinator, AuthenticatesByTokenAndComesBackOnItsPort) {
    Caller forged = SignIn("phone");
    forged.user.Set("pwg", "guess");
    Client(*standIn, forged).Await(AUTH_FAIL);

    Client client(*standIn, SignIn("phone"));
    // A two-byte length of 7 with the low byte first, the seven characters of the name, and a
    // four-byte 1.
    EXPECT_THAT(Rest(client.Await(AUTH_SUCCESS)), ElementsAre(7, 0, 'P', 'i', 'l', 'o', 't', ' ', '1', 1, 0, 0, 0));
    // One PING in two pieces: the length of 4 counts itself, the 0xBF and the id 38. The pump in
    // between makes the coordinator see half a frame, which it must keep until the rest comes.
    client.socket.Send(std::vector<uint8_t>{4, 0, 0xBF});
    standIn->Pump();
    client.socket.Send(std::vector<uint8_t>{38});
    client.Await(PING);

    const auto sameAccount = Join("phone");
    // A second sign-in to the same account closes the older link.
    client.AwaitClose();
    // Read before the stop, as the coordinator must come back on the very port that clients
    // already know.
    const uint16_t port = standIn->BoundPorts().coordinator;
    standIn->Coordinator().Stop();
    sameAccount->AwaitClose();
    standIn->Coordinator().Start();
    EXPECT_EQ(standIn->BoundPorts().coordinator, port);
    Join("phone");
}

TEST_F(StandInCoordinator, DropsOnlyTheLinkThatSendsNonsense) {
    const auto bystander = Join("bystander");
    // Next to the good frame 4, 0, 0xBF, 38, the first has a length too short for its own header,
    // the second another third byte, and the last an id of 3 with a single byte behind it.
    for (const std::vector<uint8_t>& bytes :
         {std::vector<uint8_t>{0, 0, 0xBF, 38}, {4, 0, 0xDF, 38}, {5, 0, 0xBF, 3, 1}}) {
        const auto client = Join("phone");
        client->socket.Send(bytes);
        client->AwaitClose();
    }
    bystander->Send(Frame(PING));
    bystander->Await(PING);
    EXPECT_EQ(standIn->Coordinator().ClientCount(), 1U);
}

TEST_F(StandInCoordinator, APartyPlaysTogetherAndItsResultCanBeClaimed) {
    FakeHost& host = Host();
    const auto leader = Join("leader");
    const auto guest = Join("guest", 9);
    FormParty(*leader, *guest);
    EXPECT_THAT(PartyIn(guest->Await(PARTY_PRIVILEGES)), ElementsAre("Pilot 1*", "Pilot 2"));
    // Only the leader may search for the party, so the guest is turned away.
    guest->Send(MATCH_FIND, 0);
    guest->Await(MATCH_ABANDONED);

    leader->Send(MATCH_FIND, 2);
    EXPECT_EQ(guest->Await(MATCH_IN_QUEUE).Read<uint16_t>(), 1);
    // Steps over the time in the queue, after which the match is made.
    Clock::Advance(1500);
    ByteReader notice = guest->Await(GAME_PREPARING);
    // Three leading bytes, then the arena that the leader asked for as a four-byte 2.
    EXPECT_THAT(Rest(ByteReader(notice.ReadBytes(7))), ElementsAre(4, 3, 3, 2, 0, 0, 0));
    EXPECT_EQ(Frame::ReadString(notice), "ArenaGlacier");
    Frame::ReadString(notice);
    notice.ReadBytes(8);
    EXPECT_EQ(Frame::ReadString(notice), kLoopback);
    EXPECT_EQ(notice.Read<int32_t>(), kMatchPort);
    EXPECT_EQ(notice.Read<uint8_t>(), 9);

    const MatchPlan plan = host.plans.at(0);
    const Seat& seat = plan.seats.at(1);
    EXPECT_EQ(seat.userId, guest->web.Id());
    EXPECT_EQ(seat.team, plan.seats[0].team);
    EXPECT_EQ(seat.tankId, 2) << "A free tank in place of one that the account does not own";
    // The plan reaches team 4 although only one party searched.
    EXPECT_EQ(plan.seats.back().team, 4);

    // The match now counts as running with its players away. The guest may go back without the
    // leader, gets 0 where a new search gives 1, and no second plan is made. The notice starts
    // with 3 instead of 4 here, and a MATCH_FOUND follows it.
    host.presence = MatchHost::Presence::Away;
    standIn->Coordinator().Matches().addressFollows = true;
    guest->Send(MATCH_FIND, 0);
    EXPECT_EQ(guest->Await(MATCH_IN_QUEUE).Read<uint16_t>(), 0);
    EXPECT_EQ(guest->Await(GAME_PREPARING).Read<uint8_t>(), 3);
    guest->Await(MATCH_FOUND);
    EXPECT_EQ(host.plans.size(), 1U);

    // Ends the match as a real host would; the score is then found over the web by the plan's
    // battle id.
    host.report({{.seat = seat, .damage = 77}});
    EXPECT_EQ(guest->web("/score", {{"battle_id", plan.battleId}})["stats"].AsArray()[0]["damage"].AsInteger(), 77);
}

TEST_F(StandInCoordinator, APlayerWhoLeftAMatchGetsTheArenaTheyNameNext) {
    FakeHost& host = Host();
    const auto pilot = Join("pilot");
    pilot->Send(Frame(MATCH_FIND_ETERNAL));
    pilot->Await(MATCH_IN_QUEUE);
    Clock::Advance(1500);
    pilot->Await(GAME_PREPARING);
    ASSERT_EQ(host.plans.at(0).arena.id, 4);

    host.presence = MatchHost::Presence::Away;
    // Both lead back to the open match in arena 4: 0 names no arena, and 4 names the same one. The
    // clock is not moved, so the way back has no queue.
    for (const int32_t asked : {0, 4}) {
        pilot->Send(MATCH_FIND, asked);
        EXPECT_EQ(pilot->Await(MATCH_IN_QUEUE).Read<uint16_t>(), 0) << "asked for " << asked;
        pilot->Await(GAME_PREPARING);
    }
    EXPECT_EQ(host.plans.size(), 1U);

    pilot->Send(MATCH_FIND, 1);
    EXPECT_EQ(pilot->Await(MATCH_IN_QUEUE).Read<uint16_t>(), 1) << "another arena is a new search";
    Clock::Advance(1500);
    ByteReader notice = pilot->Await(GAME_PREPARING);
    notice.ReadBytes(3);
    EXPECT_EQ(notice.Read<int32_t>(), 1);
    ASSERT_EQ(host.plans.size(), 2U);
    EXPECT_EQ(host.plans[1].arena.name, "The Foundry");
}

TEST_F(StandInCoordinator, StrangersMeetAsRivalsAndADroppedOneIsLeftOut) {
    FakeHost& host = Host();
    std::vector<std::unique_ptr<Client>> clients;
    for (const char* device : {"a", "b", "c"}) {
        clients.push_back(Join(device));
        clients.back()->Send(MATCH_FIND, 3);
        clients.back()->Await(MATCH_IN_QUEUE);
    }
    // Destroying the client closes its link, and the others move up: clients[1] is now "c".
    clients.erase(clients.begin());
    // The coordinator must have noticed the loss before the clock moves, or the match could still
    // seat the missing player.
    PumpUntil(*standIn, [&] { return standIn->Coordinator().ClientCount() == 2; });
    Clock::Advance(1500);
    clients[1]->Await(GAME_PREPARING);
    std::vector<int> teams;
    for (const Seat& seat : host.plans.at(0).seats) {
        // Seats without a user id belong to no client and are left out.
        if (!seat.userId.empty()) teams.push_back(seat.team);
    }
    EXPECT_THAT(teams, ElementsAre(1, 2));

    // Assigns the whole set of options, so whatever is not named here goes back to its default.
    standIn->Coordinator().Matches() = {.queueMs = 0, .noServers = true};
    clients[0]->Send(Frame(MATCH_FIND_ETERNAL));
    clients[0]->Await(MATCH_NO_SERVERS);
}

TEST_F(StandInCoordinator, PartiesHoldThreeAndOutliveTheirLeader) {
    auto leader = Join("leader");
    const auto guest = Join("guest");
    const auto outsider = Join("outsider");
    const auto reasonFor = [](Client& inviter, int32_t invitee) {
        inviter.Send(PARTY_INVITATION, invitee);
        // The last byte of the refusal is its reason.
        return Rest(inviter.Await(PARTY_INVITATION_FAILED)).back();
    };
    EXPECT_EQ(reasonFor(*leader, kBotCleo), 1);
    FormParty(*leader, *guest);
    leader->Send(PARTY_INVITATION, kBotAda);
    leader->Await(PARTY_INVITATION_SENT);
    // Bot Ada has an open invitation but has not answered yet, which gives reason 0; the guest,
    // already in a party, gives 2.
    EXPECT_EQ(reasonFor(*outsider, kBotAda), 0);
    EXPECT_EQ(reasonFor(*outsider, guest->RefId()), 2);
    // The scripted player accepts only once this time has passed.
    Clock::Advance(1000);
    EXPECT_THAT(PartyIn(leader->Await(PARTY_PRIVILEGES)), ElementsAre("Pilot 1*", "Pilot 2", "Bot Ada"));
    // The party now has its three members, so a fourth is refused.
    EXPECT_EQ(reasonFor(*leader, kBotBruno), 1);
    // A new name reaches the members with the renamed player's next message.
    guest->web("/settings", {{"username", "Rookie"}});
    guest->Send(Frame(PING));
    EXPECT_THAT(PartyIn(leader->Await(PARTY_PRIVILEGES)), ElementsAre("Pilot 1*", "Rookie", "Bot Ada"));

    leader.reset();
    // Waiting for this frame first also throws away the older party lists still unread in the
    // guest's stream. The next list is therefore the one sent after the leader left, with the
    // guest in the lead.
    EXPECT_EQ(guest->Await(PARTY_ABANDON).Read<int32_t>(), 1);
    EXPECT_THAT(PartyIn(guest->Await(PARTY_PRIVILEGES)), ElementsAre("Rookie*", "Bot Ada"));

    // Nobody invited the outsider, so accepting must not put it in the party; the failed
    // PARTY_ABANDON proves that it is in none.
    outsider->Send(PARTY_INVITATION_ACCEPT, guest->RefId());
    outsider->Send(Frame(PARTY_ABANDON));
    outsider->Await(PARTY_ABANDON_FAILED);
    outsider->Send(Frame(PARTY_REQUEST_SUGGESTED_LIST));
    EXPECT_EQ(outsider->Await(PARTY_REQUEST_SUGGESTED_LIST).Read<uint8_t>(), 2) << "The two scripted players left";
}

TEST_F(StandInCoordinator, PlayersSeeFindAndTalkToEachOther) {
    const auto first = Join("first");
    first->Send(Frame(SOCIAL_CHAT_SUBSCRIBE));
    first->Send(Frame(SOCIAL_CHAT_MESSAGE).WriteString("hello"));
    const auto awaitOwnLine = [](Client& client) {
        // The three scripted lines come before anything that players wrote.
        for (int scripted = 0; scripted < 3; ++scripted) client.Await(SOCIAL_CHAT_MESSAGE);
        ByteReader line = client.Await(SOCIAL_CHAT_MESSAGE);
        line.Read<int32_t>();
        const std::string name = Frame::ReadString(line);
        const auto age = line.Read<int32_t>();
        line.ReadBytes(9);
        return fmt::format("{}, {} ms ago: {}", name, age, Frame::ReadString(line));
    };
    EXPECT_EQ(awaitOwnLine(*first), "Pilot 1, 0 ms ago: hello");

    Clock::Advance(2000);
    auto second = Join("second");
    second->Send(Frame(SOCIAL_CHAT_SUBSCRIBE));
    // A late subscriber gets the earlier line too, with its age counted from when it was sent.
    EXPECT_EQ(awaitOwnLine(*second), "Pilot 1, 2000 ms ago: hello");
    EXPECT_TRUE(first->Await(SOCIAL_PLAYER_STATUS_CHANGE).Read<bool>());
    second.reset();
    EXPECT_FALSE(first->Await(SOCIAL_PLAYER_STATUS_CHANGE).Read<bool>());

    first->Send(Frame(USER_SEARCH_BY_NAME).WriteString("PILOT"));
    // One match, although the searcher's own name fits as well: the search ignores case, leaves
    // out the one who asks, and still finds a player who has gone.
    EXPECT_THAT(Rest(first->Await(USER_SEARCH_BY_NAME)),
                ElementsAre(1, 2, 0, 0, 0, 7, 0, 'P', 'i', 'l', 'o', 't', ' ', '2', 0));
}

TEST_F(StandInCoordinator, AWatchedAdIsRelayedAndClaimedOnce) {
    const auto client = Join("phone");
    // The last four digits, 00c8, are 200 in hexadecimal, the gold that the award pays below.
    Post(client->web.port, "/adWatched", {{"sid", "7f00000100001234" + client->web.Id() + "00c8"}});
    ByteReader payload = client->Await(BACKEND_MESSAGE);
    const Json notice = Json::Parse(Frame::ReadString(payload));
    EXPECT_EQ(notice["cmd"].AsString(), "award");

    EXPECT_EQ(client->web("/award", {{"oid", notice["pld"]["oid"].Dump()}})["lootBox"]["gold"].AsInteger(), 200);
    EXPECT_TRUE(client->web("/award")["msg"].IsString());
}

}  // namespace
}  // namespace hb::standin
