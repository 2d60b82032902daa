/*
 * Runs the client's link against a real local socket that plays the server. Bytes reach the link
 * either through the peer or directly through Buffer; it cuts them into commands, holds those
 * until their frame is due, and passes them to event_OnCommand from OnFixedUpdate. Keep-alives
 * skip that wait. The fixture records delivered commands and closing notices in order, so the
 * tests can tell what arrived, when, and how the link ended.
 */
#include <gmock/gmock.h>

#include "net/link/adaptive_tick_util.h"
#include "net/link/tcp_server.h"
#include "net/protocol/game_command_table.h"
#include "tests/net/wire_bytes.h"
#include "tests/support/log_capture.h"
#include "tests/support/network_frames.h"

namespace hb {
namespace {

using enum CommandProto;
using testing::ElementsAre;
using testing::IsEmpty;

class GameLink : public testing::Test {
protected:
    // The handlers are added before connecting, so no early event is missed. The condition calls
    // Accept only once the link is running and stops at the first peer, so that peer is not
    // replaced by a later call.
    void SetUp() override {
        link->event_OnCommand.Add([this](const MSGGameCommand& cmd) { delivered.push_back(cmd.CommandID); });
        link->event_OnDisconnected.Add([this](NetConnection&) { notices.emplace_back("disconnected"); });
        link->event_OnError.Add([this](NetConnection&, const std::string&) { notices.emplace_back("error"); });
        link->Connect("127.0.0.1", listener.Port());
        ASSERT_TRUE(RunUntil([&] { return link->isRunning && (peer = listener.Accept()); }));
    }
    // The handlers hold a pointer to the fixture, so the loop is shut down while its members still
    // exist.
    void TearDown() override { FrameLoop::Shutdown(); }

    // Port 0 lets the system pick a free one, which Port() then reports.
    TcpListener listener{{"127.0.0.1", 0}};
    std::unique_ptr<TcpSocket> peer;
    Ref<TCPClient> link = SceneObject::Create("Link")->AddComponent<TCPClient>();
    std::vector<CommandProto> delivered;
    std::vector<std::string> notices;
};

TEST_F(GameLink, CommandsWaitForTheirFrameAcrossTheWrapButKeepAlivesDoNot) {
    // Due at frame 1, which lies just past the wrap of the 16-bit frame index.
    Bytes stream = ServerFrame(GAME_BIT, 1, Hex("00010000"));
    // One that is long due stays behind the one before it.
    std::ranges::copy(ServerFrame(NETWORK_UNSPAWN, 65000, {}), std::back_inserter(stream));
    std::ranges::copy(ServerFrame(SYSTEM_KEEPALIVE, 9, Hex("00000000")), std::back_inserter(stream));
    // Fed byte by byte, so the link has to put heads and payloads together across calls.
    for (const uint8_t& byte : stream) link->Buffer({&byte, 1});
    EXPECT_EQ(link->connectionFrameIndex, 65534);

    // Three steps lead from 65534 over 65535 and 0 to 1. The command for frame 1 leaves with the
    // fourth, and the one for 65000, already due, comes right behind it.
    for (int step = 0; step < 3; ++step) link->OnFixedUpdate();
    EXPECT_THAT(delivered, ElementsAre(SYSTEM_KEEPALIVE));
    link->OnFixedUpdate();
    EXPECT_THAT(delivered, ElementsAre(SYSTEM_KEEPALIVE, GAME_BIT, NETWORK_UNSPAWN));
}

TEST_F(GameLink, TheTimeScaleFollowsTheDistanceToTheTargetTick) {
    // The scale changes by 0.02 for each tick of distance: 10 ahead gives 1.2 and 20 behind gives
    // 0.6. Half a tick is left at 1, and 90 behind, which would come to -0.8, stops at 0.1.
    for (const auto [ahead, scale] : {std::pair{0.5F, 1.0F}, {10, 1.2F}, {-20, 0.6F}, {100, 3}, {-90, 0.1F}}) {
        // The step moves the index from 65535 to 0, so the target below is the distance itself. A
        // distance of -20 is stored as 65516 and must still be read as 20 behind.
        link->connectionFrameIndex = 65535;
        link->TargetTickIndex = Repeat(ahead, 65536);
        link->targetTickSetThisFrame = true;
        link->OnFixedUpdate();
        EXPECT_FLOAT_EQ(Time::Scale(), scale) << ahead;
    }
}

TEST_F(GameLink, QueuedCommandsLeaveWholeAndInOrderAtTheNextStep) {
    Bytes expected;
    // Five commands of 3000 equal letters each, so that a torn or swapped one would show in the
    // comparison.
    for (const char filler : std::string("abcde")) {
        const MSGGameCommand cmd = GameCommandTable::REJECT_ENTRY(std::string(3000, filler));
        link->Send(cmd);
        std::ranges::copy(cmd.ToArray(), std::back_inserter(expected));
    }
    Bytes received;
    // Takes whatever has arrived and adds it to the rest; a call that finds nothing adds nothing.
    const auto hasAll = [&] {
        Bytes chunk(expected.size());
        received.insert(received.end(), chunk.begin(), chunk.begin() + peer->Receive(chunk).value());
        return received.size() >= expected.size();
    };
    // No step has run since Send, so the commands must still be waiting in the queue.
    hasAll();
    EXPECT_THAT(received, IsEmpty());
    ASSERT_TRUE(RunUntil(hasAll));
    EXPECT_EQ(received, expected);
}

TEST_F(GameLink, AnUndecodableFrameEndsReceptionAndTheSilenceThenClosesTheLink) {
    LogCapture log;
    // This command needs a payload, and without one it cannot be decoded.
    peer->Send(ServerFrame(TANK_ABILITY, 0, {}));
    ASSERT_TRUE(RunUntil([&] { return !log.errors.empty(); }));
    // Sound in itself, but no longer read: it is neither delivered nor does it put off the silence
    // limit.
    peer->Send(ServerFrame(SYSTEM_KEEPALIVE, 0, Hex("00000000")));
    // Runs up to exactly 10000 ms after the last receipt. If 40 have passed, 9960 remain. The link
    // still holds at the limit and closes one millisecond later, when IsConnected is asked,
    // without another frame.
    RunFor(10000 - Clock::TicksBetween(link->LastRecv, Clock::TickCount()));
    EXPECT_TRUE(link->IsConnected());
    Clock::Advance(1);
    EXPECT_FALSE(link->IsConnected());
    EXPECT_THAT(delivered, IsEmpty());
    EXPECT_THAT(notices, ElementsAre("disconnected", "error"));
}

TEST_F(GameLink, AFrameWhoseRestNeverComesClosesTheLinkAfterTheSilenceLimitThoughOtherBytesCome) {
    // The head announces 100 bytes of payload, of which 3 come; the keep-alive replies after it would only ever fill
    // the rest after hours.
    Bytes head = ServerFrame(TANK_ABILITY, 0, Hex("010203"));
    // The second byte of the head belongs to the payload's length.
    head[1] = 100;
    peer->Send(head);
    // Nine keep-alives, one a second, are swallowed as payload of the unfinished frame. If they
    // counted as a sign of life, the link would still be open after the 10100 ms in all.
    for (int waited = 0; waited < 9'000; waited += 1'000) {
        RunFor(1'000);
        peer->Send(ServerFrame(SYSTEM_KEEPALIVE, 0, Hex("00000000")));
        ASSERT_TRUE(link->IsConnected()) << waited;
    }
    RunFor(1'100);
    EXPECT_FALSE(link->IsConnected());
    EXPECT_THAT(notices, ElementsAre("disconnected", "error"));
    EXPECT_THAT(delivered, IsEmpty());
}

TEST_F(GameLink, ACommandWithANumberThatIsNotFiniteIsDroppedAndTheStreamGoesOn) {
    // The floats are written in wire order, lowest byte first, so 0000C07F stands for 0x7FC00000.
    const std::string nan = "0000C07F", infinity = "0000807F", minusInfinity = "000080FF";
    const std::pair<CommandProto, std::string> cases[] = {
        {INTERACTABLE_HEALTH_CHANGE, "09" + nan},
        {GAME_TIMESCALES, infinity},
        {GAME_TIMESCALES, nan},
        {TANK_MOVE, "02" + minusInfinity + "09"},
        {NETWORK_OBJECT_POS_CORRECTION, "09 04030201" + nan + "0000C842"},
        {NETWORK_OBJECT_POS_CORRECTION, "09 04030201 0000B442" + infinity},
    };
    for (const auto& [id, payload] : cases) {
        SCOPED_TRACE(payload);
        LogCapture log;
        delivered.clear();
        Bytes stream = ServerFrame(id, 0, Hex(payload));
        // The keep-alive behind each bad command shows that exactly its own bytes were skipped.
        std::ranges::copy(ServerFrame(SYSTEM_KEEPALIVE, 0, Hex("00000000")), std::back_inserter(stream));
        link->Buffer(stream);
        EXPECT_THAT(delivered, ElementsAre(SYSTEM_KEEPALIVE));
        EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("not finite")));
    }
    // The stream is still in step: a sound command after them all arrives.
    link->Buffer(ServerFrame(GAME_TIMESCALES, 0, Hex("0000C03F")));
    for (int step = 0; step < 5; ++step) link->OnFixedUpdate();
    // The keep-alive is left over from the last case, as the list is cleared only at the start of
    // each one.
    EXPECT_THAT(delivered, ElementsAre(SYSTEM_KEEPALIVE, GAME_TIMESCALES));
}

TEST_F(GameLink, AHandlerMayCloseAndDestroyTheLinkThatCallsIt) {
    // Runs after the fixture's own handler, so the command is recorded before the link goes away.
    link->event_OnCommand.Add([this](const MSGGameCommand&) {
        link->Close();
        link->Destroy();
    });
    // The second copy may already be buffered when the first one's handler closes the link, and it
    // must not be delivered.
    for (int copies = 0; copies < 2; ++copies) peer->Send(ServerFrame(NETWORK_UNSPAWN, 0, {}));
    ASSERT_TRUE(RunUntil([&] { return !link; }));
    // Gives work left over from the destroyed link a chance to run and do harm.
    RunFrames(5);
    EXPECT_THAT(delivered, ElementsAre(NETWORK_UNSPAWN));
    EXPECT_THAT(notices, ElementsAre("disconnected"));
}

TEST_F(GameLink, AServerHandsOverTheConnectionsThatItAccepts) {
    const Ref<TCPServer> server = link->object->AddComponent<TCPServer>();
    Ref<NetConnection> accepted;
    server->event_onAccept.Add([&](NetConnection& connection) { accepted = &connection; });
    server->Init("127.0.0.1", 0);
    server->Accept();
    const Ref<TCPClient> player = link->object->AddComponent<TCPClient>();
    player->Connect("127.0.0.1", server->Port());
    ASSERT_TRUE(RunUntil([&] { return accepted && accepted->IsConnected() && player->isRunning; }));
    // Closing the player's end has to reach the server's side, which then disposes of the
    // connection it handed over.
    player->Close();
    EXPECT_TRUE(RunUntil([&] { return accepted->isDisposed; }));
}

TEST(TickOffset, GrowsWithThePingAndEndsForAnyPing) {
    const std::pair<float, int> cases[] = {{0, 1},   {90, 1},   {120, 2},  {200, 3},   {450, 3},   {500, 4},
                                           {800, 5}, {1500, 6}, {2000, 7}, {3500, 10}, {60000, 38}};
    for (const auto [ping, offset] : cases) EXPECT_EQ(AdaptiveTickUtil::TickOffset(ping), offset) << ping;
    // The offset grows with the ping, to 38 at a full minute, but for a ping as absurd as this the
    // result is 1 again, and the call has to return at all.
    EXPECT_EQ(AdaptiveTickUtil::TickOffset(2e9F), 1);
}

}  // namespace

}  // namespace hb
