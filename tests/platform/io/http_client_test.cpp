/*
 * Tests HttpClient against a server played by hand on a local TcpListener. Exchange sends a
 * request, collects its raw bytes in `received`, answers with a fixed reply and returns the
 * finished transfer. RunUntil and RunFor drive the frames in which transfers advance, so a test
 * never blocks on the client.
 */
#include "platform/io/http_client.h"

#include <gmock/gmock.h>

#include <array>

#include "platform/io/http_form.h"
#include "platform/io/tcp_socket.h"
#include "tests/support/network_frames.h"

namespace hb {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// Plays the server by hand, byte for byte.
struct Http : testing::Test {
    std::string Url() const { return fmt::format("http://127.0.0.1:{}/path", listener.Port()); }

    /// Waits for a request that ends with `ending`, answers it and hangs up.
    HttpTransfer Exchange(const HttpRequest& request, std::string_view ending, std::string_view reply) {
        // Accept gives null until the client has connected, so each round tries again and then
        // adds what has arrived. `ending` must be the very last bytes of the request: the blank
        // line for a GET, the form's text for a POST.
        const auto transfer = HttpClient::Send(request);
        std::unique_ptr<TcpSocket> peer;
        received.clear();
        EXPECT_TRUE(RunUntil([&] {
            if (!peer) peer = listener.Accept();
            std::array<uint8_t, 1024> buffer{};
            if (peer) received.append(buffer.begin(), buffer.begin() + peer->Receive(buffer).value());
            return received.ends_with(ending);
        }));
        peer->Send(std::vector<uint8_t>(reply.begin(), reply.end()));
        peer->Close();
        EXPECT_TRUE(RunUntil([&] { return transfer->isDone; }));
        return *transfer;
    }

    HttpTransfer Get(std::string_view reply) { return Exchange({Url()}, "\r\n\r\n", reply); }

    // Port 0 lets the system choose a free port, which Port() then tells.
    TcpListener listener{{"127.0.0.1", 0}};
    std::string received;
};

TEST_F(Http, PostsAFormAndReadsHeadersWithoutRegardToCase) {
    // The reserved characters, the two bytes of é and the space are percent-encoded, and the
    // uint8_t is written as the number 7, not as a character.
    const HttpForm form = HttpForm().Add("name", "a&b=é +").Add("id", uint8_t{7}).Add("cache", -1);
    const HttpTransfer transfer =
        Exchange({Url(), form.Encoded(), {{"Authorization", "Basic x"}}},
                 "\r\n\r\nname=a%26b%3D%C3%A9%20%2B&id=7&cache=-1", "HTTP/1.1 200 OK\r\nCONTENT-Length: 2\r\n\r\n{}");
    EXPECT_THAT(received, AllOf(StartsWith("POST /path "), HasSubstr("\r\nAuthorization: Basic x\r\n")));
    EXPECT_EQ(transfer.error, "");
    EXPECT_EQ(transfer.body, "{}");
    EXPECT_EQ(transfer.Header("content-length"), "2");
}

TEST_F(Http, AStatusIsATransportErrorButAShortBodyIsNot) {
    // The words in the error follow from the code 401, not from the server's "Whatever".
    EXPECT_EQ(Get("HTTP/1.1 401 Whatever\r\nContent-Length: 0\r\n\r\n").error, "401 Unauthorized");
    EXPECT_THAT(received, StartsWith("GET /path "));
    // A redirect is not followed but reported as an error.
    EXPECT_THAT(Get("HTTP/1.1 302 Found\r\nLocation: /other\r\n\r\n").error, StartsWith("302"));
    // Hanging up without a single byte of reply is an error as well.
    EXPECT_NE(Get("").error, "");

    const HttpTransfer cut = Get("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc");
    EXPECT_EQ(cut.error, "");
    EXPECT_EQ(cut.body, "abc");
}

TEST_F(Http, AClosedPortAndAForeignSchemeAreErrors) {
    // Port() still gives the number after closing, so Url() now points to a port where nobody
    // listens.
    listener.Close();
    const auto refused = HttpClient::Send({Url()});
    const auto file = HttpClient::Send({"file:///etc/passwd"});
    ASSERT_TRUE(RunUntil([] { return HttpClient::InFlight() == 0; }));
    EXPECT_THAT(refused->error, StartsWith("Failed to connect to 127.0.0.1"));
    EXPECT_NE(file->error, "");
    EXPECT_EQ(file->body, "");
}

TEST_F(Http, ASilentServerTimesOutByTheInjectedClock) {
    // The listener never accepts, yet the system completes the connection for it, so the client
    // waits for a reply. After 999 ms the transfer must still run, and 2 ms more take it past its
    // limit of 1000.
    const auto transfer = HttpClient::Send({.url = Url(), .timeoutMs = 1000});
    RunFor(999);
    EXPECT_EQ(HttpClient::InFlight(), 1U);
    RunFor(2);
    EXPECT_TRUE(transfer->isDone);
    EXPECT_EQ(transfer->error, "Request timed out");
}

}  // namespace
}  // namespace hb
