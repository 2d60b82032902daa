#pragma once

#include <memory>
#include <string>

#include "net/link/socket_extensions.h"
#include "platform/async/event.h"

namespace hb {

/// Why a channel ended.
enum class SocketError {
    AddressNotAvailable = 10049,  ///< The connect failed.
    ConnectionAborted = 10053,    ///< Our own Disconnect().
    ConnectionReset = 10054,      ///< The peer closed, or a receive failed.
    NotConnected = 10057,         ///< A send found no connection.
};

/// One TCP connection to the game coordinator. It knows nothing of frames, and is used once: it reports its end a
/// single time, and says nothing more after that or after Dispose().
class TcpChannel : public Object {
public:
    using Bytes = SocketExtensions::Bytes;
    /// Silence for this long and the channel no longer counts as connected.
    static constexpr int32_t kSilenceLimitMs = 20'000;

    Event<const Bytes&> OnDataReceived;
    Event<SocketError> OnDisconnect;
    Event<> OnConnect;

    /// Starts connecting. No event is raised before the next frame, which leaves time to add the listeners.
    static std::shared_ptr<TcpChannel> Open(const IpEndPoint& endPoint);

    void Send(Bytes data);
    Task<> Disconnect();
    void Dispose();

    /// Measures life by received data, not by the socket: true for 20 s from the start and from each chunk.
    bool IsConnected() const;
    bool IsDisposed() const { return !socket; }
    std::string ToString() const;

private:
    Task<> Run(IpEndPoint endPoint);
    void Drop(SocketError reason);
    int32_t MillisecondsOfSilence() const;

    SocketExtensions::Socket socket;
    int32_t lastRecv = 0;
};

}  // namespace hb
