#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace hb {

/// A numeric IPv4 or IPv6 address and a port. Names are never looked up.
struct IpEndPoint {
    std::string address;
    uint16_t port = 0;

    /// Throws std::invalid_argument when the address is not numeric or the port is out of range.
    static IpEndPoint Parse(const std::string& address, int port);
    /// The port of a peer to connect to, from a number that came from outside: nothing unless it lies within 1 and
    /// 65535, so that a number out of range is never cut down to another port.
    static std::optional<uint16_t> RemotePort(int64_t number);
};

/// A buffer size or time-out of 0 keeps the system's default. The time-outs are handed to the system, which applies
/// them to blocking calls only: they never end a pending send or receive of a TcpSocket.
struct TcpOptions {
    bool noDelay = true;
    int sendBufferSize = 0;
    int sendTimeoutMs = 0;
    int recvBufferSize = 0;
    int recvTimeoutMs = 0;
};

/// One TCP connection. No call ever blocks: the owner calls Poll() regularly, from any one thread.
class TcpSocket {
public:
    enum class State { Idle, Connecting, Connected, Closed };

    explicit TcpSocket(const TcpOptions& options = {});
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    /// Starts connecting an idle socket. A later Poll() turns the state to Connected, or to Closed on failure.
    void Connect(const IpEndPoint& endPoint);

    /// Finishes a pending connect and writes on from the send queue.
    void Poll();

    /// Writes what the system takes now and queues the rest, so that bytes leave whole and in order.
    /// False when the socket is not connected or the link has failed.
    bool Send(std::span<const uint8_t> bytes);

    /// The number of bytes put into the buffer: 0 when none have arrived, nothing once the stream has ended.
    std::optional<size_t> Receive(std::span<uint8_t> buffer);

    /// Closes at once. The system goes on delivering the bytes it has taken; those still queued here are dropped.
    void Close();

    State GetState() const;
    bool IsConnected() const { return GetState() == State::Connected; }
    /// Why the connect failed, in the system's words ("Connection refused"); empty while it has not failed.
    std::string ConnectError() const;
    /// The other end of a connected socket. Throws when there is none.
    IpEndPoint Peer() const;
    bool HasSendFailed() const;
    /// Bytes given to Send() that the system has not taken yet.
    size_t QueuedBytes() const;
    /// The buffer sizes as the system reports them, which may differ from those asked for; 0 once closed.
    int SendBufferSize() const;
    int ReceiveBufferSize() const;

    /// Replaces the options, for a socket that came from a listener.
    void SetOptions(const TcpOptions& options);

private:
    friend class TcpListener;
    struct Impl;
    std::unique_ptr<Impl> impl;
};

/// Accepts TCP connections without blocking.
class TcpListener {
public:
    static constexpr int kDefaultBacklog = 64;

    /// Port 0 picks a free port. Throws std::runtime_error, naming the end point, when it cannot be bound.
    explicit TcpListener(const IpEndPoint& endPoint, int backlog = kDefaultBacklog);
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    /// The next waiting connection, or null when there is none.
    std::unique_ptr<TcpSocket> Accept();

    void Close();
    bool IsOpen() const;
    uint16_t Port() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace hb
