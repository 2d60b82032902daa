/*
 * Runs one connection from connect to end: Run() connects, raises OnConnect and then passes on
 * each received chunk until the socket fails or is given up. The socket pointer is the shared
 * state, and a null one means that the channel has ended. Whoever ends the channel clears the
 * pointer before raising OnDisconnect, which is how the end is reported once.
 */
#include "backend/coordinator/tcp_channel.h"

#include "platform/async/clock.h"
#include "platform/text/text.h"

namespace hb {
namespace {

constexpr size_t kReceiveSize = 8192;
constexpr int kReceiveTimeoutMs = 3000;

}  // namespace

std::shared_ptr<TcpChannel> TcpChannel::Open(const IpEndPoint& endPoint) {
    auto channel = std::make_shared<TcpChannel>();
    channel->socket = std::make_shared<TcpSocket>(TcpOptions{.recvTimeoutMs = kReceiveTimeoutMs});
    channel->Run(endPoint);
    return channel;
}

// The end point is taken by value because the coroutine outlives the call that started it.
Task<> TcpChannel::Run(IpEndPoint endPoint) {
    // Silence is counted from here, so a channel that is still connecting already counts as
    // connected.
    lastRecv = Clock::TickCount();
    co_await SocketExtensions::ConnectAsync(socket, endPoint);
    // The channel may have been disposed of during the wait. Then the socket is null, and Drop()
    // returns without an event.
    if (!socket || !socket->IsConnected()) {
        Drop(SocketError::AddressNotAvailable);
        co_return;
    }
    OnConnect.Raise();
    while (socket) {
        const Bytes chunk = co_await SocketExtensions::ReceiveAsync(socket, kReceiveSize);
        // An empty chunk means that the connection is over. A null socket means that the channel
        // was given up during the wait, and the chunk is thrown away.
        if (chunk.empty() || !socket) break;
        lastRecv = Clock::TickCount();
        OnDataReceived.Raise(chunk);
    }
    Drop(SocketError::ConnectionReset);
}

void TcpChannel::Send(Bytes data) {
    if (socket && socket->IsConnected()) {
        // A failed send is left for the receive loop to notice.
        SocketExtensions::SendAsync(socket, std::move(data));
    } else {
        Drop(SocketError::NotConnected);
    }
}

Task<> TcpChannel::Disconnect() {
    if (!socket) co_return;
    // Giving the socket up at once silences the receive loop while the last bytes leave.
    co_await SocketExtensions::DisconnectAsync(std::exchange(socket, nullptr));
    // Raised directly, since Drop() does nothing once the socket has been given up.
    OnDisconnect.Raise(SocketError::ConnectionAborted);
}

void TcpChannel::Drop(SocketError reason) {
    if (!socket) return;
    // Cleared before the event, so a listener that calls Send() or Dispose() from inside it cannot
    // cause a second report.
    Dispose();
    OnDisconnect.Raise(reason);
}

void TcpChannel::Dispose() {
    if (socket) std::exchange(socket, nullptr)->Close();
}

int32_t TcpChannel::MillisecondsOfSilence() const { return Clock::TicksBetween(lastRecv, Clock::TickCount()); }

// With the limit of 20000 ms, a silence of 19999 still counts as connected and one of 20000 does
// not.
bool TcpChannel::IsConnected() const { return socket && MillisecondsOfSilence() < kSilenceLimitMs; }

std::string TcpChannel::ToString() const {
    return fmt::format("Disposed? {} - LastRecv: {}ms ago", ToText(IsDisposed()), MillisecondsOfSilence());
}

}  // namespace hb
