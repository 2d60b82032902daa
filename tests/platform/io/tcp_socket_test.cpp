/*
 * Tests TcpSocket and TcpListener over the loopback address, with both ends in one process.
 * Connect brings up `client` and the accepted `server`, and the tests then send, stay silent or
 * close on one end and watch the other. Since neither end may block, RunUntil or a loop polls
 * until the expected state is reached.
 */
#include "platform/io/tcp_socket.h"

#include <gmock/gmock.h>

#include <array>

#include "tests/support/network_frames.h"

namespace hb {
namespace {

struct Tcp : testing::Test {
    void Connect() {
        client.Connect({"127.0.0.1", listener.Port()});
        ASSERT_TRUE(RunUntil([&] {
            // The client learns that it is connected only by polling, and Accept gives null until
            // the connection has come in.
            client.Poll();
            if (!server) server = listener.Accept();
            return server && client.IsConnected();
        }));
    }

    TcpListener listener{{"127.0.0.1", 0}};
    // The small send buffer makes writes fall short, and the time-out of 1 ms is quickly
    // outlasted.
    TcpSocket client{{.sendBufferSize = 8192, .recvTimeoutMs = 1}};
    std::unique_ptr<TcpSocket> server;
    std::array<uint8_t, 8192> buffer{};
};

TEST_F(Tcp, ShortWritesAreQueuedAndArriveInOrder) {
    Connect();
    std::vector<uint8_t> sent;
    // 200 pieces of 3001 bytes are 600200, far more than the buffer takes while the server does
    // not read. Each piece is filled with its own number, so a swap would show.
    for (int piece = 0; piece < 200; ++piece) {
        const std::vector<uint8_t> bytes(3001, static_cast<uint8_t>(piece));
        ASSERT_TRUE(client.Send(bytes));
        sent.insert(sent.end(), bytes.begin(), bytes.end());
    }
    EXPECT_GT(client.QueuedBytes(), 0U);

    std::vector<uint8_t> received;
    while (received.size() < sent.size()) {
        // Polling pushes queued bytes on as the server makes room, so without it the loop would
        // never end.
        client.Poll();
        received.insert(received.end(), buffer.begin(), buffer.begin() + server->Receive(buffer).value());
    }
    EXPECT_TRUE(received == sent);
}

TEST_F(Tcp, SilenceOutlastsTheReceiveTimeOutAndOnlyACloseEndsTheStream) {
    Connect();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Zero bytes means silence, and an empty optional means that the stream has ended.
    EXPECT_EQ(client.Receive(buffer), 0U);

    server->Send(std::vector<uint8_t>{7});
    server->Close();
    EXPECT_TRUE(RunUntil([&] { return client.Receive(buffer) == 1U; }));
    EXPECT_TRUE(RunUntil([&] { return !client.Receive(buffer); }));
}

TEST_F(Tcp, SendingToAPeerThatHasGoneFailsWithoutASignal) {
    Connect();
    server.reset();
    // The first sends may still succeed, as the system learns of the closed end only from its
    // answer.
    EXPECT_TRUE(RunUntil([&] { return !client.Send(buffer); }));
}

TEST_F(Tcp, ABusyPortARefusedConnectAndABadAddressAreReported) {
    EXPECT_THROW(TcpListener({"127.0.0.1", listener.Port()}), std::runtime_error);
    EXPECT_THROW(IpEndPoint::Parse("localhost", 1), std::invalid_argument);
    // One more than the highest port.
    EXPECT_THROW(IpEndPoint::Parse("127.0.0.1", 65536), std::invalid_argument);

    listener.Close();
    client.Connect({"127.0.0.1", listener.Port()});
    EXPECT_TRUE(RunUntil([&] {
        client.Poll();
        return client.GetState() == TcpSocket::State::Closed;
    }));
}

}  // namespace
}  // namespace hb
