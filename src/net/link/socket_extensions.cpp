/*
 * Wraps a polled socket in coroutines that look at it once per frame and finish when its state or
 * queue says so. Sockets and bytes are passed by value, so the coroutine's own copies outlast the
 * caller's. SendToAsync and ReceiveFromAsync build on the plain send and receive and turn their
 * failures into exceptions.
 */
#include "net/link/socket_extensions.h"

#include <stdexcept>

#include "platform/async/clock.h"

namespace hb {

Task<> SocketExtensions::ConnectAsync(Socket socket, IpEndPoint endPoint) {
    socket->Connect(endPoint);
    do {
        co_await NextFrame();
        socket->Poll();
    } while (socket->GetState() == TcpSocket::State::Connecting);
}

Task<> SocketExtensions::DisconnectAsync(Socket socket, int lingerMs) {
    const int64_t deadline = Clock::Milliseconds() + lingerMs;
    // The test comes after the poll, so even a linger of 0 gives the queue one more frame.
    do {
        co_await NextFrame();
        socket->Poll();
    } while (socket->QueuedBytes() > 0 && Clock::Milliseconds() < deadline);
    socket->Close();
}

Task<SocketExtensions::Socket> SocketExtensions::AcceptAsync(std::shared_ptr<TcpListener> listener) {
    while (listener->IsOpen()) {
        co_await NextFrame();
        if (Socket accepted = listener->Accept()) co_return accepted;
    }
    co_return nullptr;
}

Task<int> SocketExtensions::SendAsync(Socket socket, Bytes bytes) {
    if (!socket || !socket->Send(bytes)) co_return -1;
    // The queue belongs to the socket and not to this send, so bytes queued later by another send
    // also hold this one back.
    while (socket->QueuedBytes() > 0) {
        co_await NextFrame();
        socket->Poll();
    }
    co_return socket->HasSendFailed() ? -1 : static_cast<int>(bytes.size());
}

Task<SocketExtensions::Bytes> SocketExtensions::ReceiveAsync(Socket socket, size_t size) {
    if (!socket || size == 0) co_return {};
    Bytes bytes(size);
    std::optional<size_t> received;
    do {
        co_await NextFrame();
        // Zero means that nothing has come yet, and the loop goes on. A positive count ends it,
        // and so does an empty optional, which compares unequal to zero and leaves no bytes in the
        // result.
        received = socket->Receive(bytes);
    } while (received == 0U);
    bytes.resize(received.value_or(0));
    co_return bytes;
}

Task<int> SocketExtensions::SendToAsync(Socket socket, Bytes bytes, IpEndPoint remote) {
    const IpEndPoint peer = socket->Peer();
    if (peer.address != remote.address || peer.port != remote.port) {
        throw std::invalid_argument("The socket is connected to another end point");
    }
    const int sent = co_await SendAsync(socket, std::move(bytes));
    if (sent < 0) throw std::runtime_error("The send failed");
    co_return sent;
}

Task<ReceiveFromOutput> SocketExtensions::ReceiveFromAsync(Socket socket, size_t size) {
    const IpEndPoint peer = socket->Peer();
    const Bytes bytes = co_await ReceiveAsync(socket, size);
    if (bytes.empty()) throw std::runtime_error("The connection has ended");
    co_return {bytes, peer};
}

}  // namespace hb
