#pragma once

#include "net/link/tcp_client.h"

namespace hb {

/// The server role's listener. Each connection that it accepts becomes a `TCPClient` on its object.
class TCPServer : public NetConnection {
public:
    Event<NetConnection&> event_onAccept;

    /// Starts listening; nothing is accepted before `Accept`. Throws when the end point cannot be bound.
    void Init(const std::string& ip, int port);
    void Accept();
    /// Stops accepting once the pending accept has ended.
    void Suspend() { isRunning = false; }
    uint16_t Port() const { return listener ? listener->Port() : 0; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    Task<> AcceptLoop();

    std::shared_ptr<TcpListener> listener;
    Task<> accepting;
};

}  // namespace hb
