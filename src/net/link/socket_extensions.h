#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/async/task.h"
#include "platform/io/tcp_socket.h"

namespace hb {

/// What a receive brought, and from where.
struct ReceiveFromOutput {
    std::vector<uint8_t> bytes;
    IpEndPoint RemoteEp;
};

/// Socket operations as tasks, polled once a frame. Each keeps its socket alive and owns its bytes. Except in the last
/// two, a failure shows only in the result.
class SocketExtensions {
public:
    using Socket = std::shared_ptr<TcpSocket>;
    using Bytes = std::vector<uint8_t>;

    /// Completes also when the connect fails: check the socket's state afterwards.
    static Task<> ConnectAsync(Socket socket, IpEndPoint endPoint);
    /// Gives the bytes still queued up to `lingerMs` to leave, then closes.
    static Task<> DisconnectAsync(Socket socket, int lingerMs = 250);
    /// The accepted connection, or none once the listener is closed.
    static Task<Socket> AcceptAsync(std::shared_ptr<TcpListener> listener);

    /// The number of bytes sent, or -1. Sends leave whole and in the order they were started.
    static Task<int> SendAsync(Socket socket, Bytes bytes);
    /// Up to `size` bytes; none when the peer has closed, the receive failed or there is no socket. A receive never
    /// ends in the frame it began in, so a peer that floods cannot hold a frame up.
    static Task<Bytes> ReceiveAsync(Socket socket, size_t size);

    /// On a stream the only possible addressee is the peer. These fail with an exception.
    static Task<int> SendToAsync(Socket socket, Bytes bytes, IpEndPoint remote);
    static Task<ReceiveFromOutput> ReceiveFromAsync(Socket socket, size_t size);
};

}  // namespace hb
