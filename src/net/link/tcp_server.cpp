/*
 * Accepts connections for the server role and turns each into a `TCPClient` on its own object.
 * `Init` must come first, as it opens the listener; `Accept` then starts `AcceptLoop`, which runs
 * until `isRunning` falls or the listener closes.
 */
#include "net/link/tcp_server.h"

#include "net/link/socket_extensions.h"

namespace hb {
namespace {

constexpr int kBacklog = 12;

}  // namespace

void TCPServer::OnCreate() {
    NetConnection::OnCreate();
    isServer = true;
}

void TCPServer::Init(const std::string& ip, int port) {
    isRunning = false;
    listener = std::make_shared<TcpListener>(IpEndPoint::Parse(ip, port), kBacklog);
    Log::Info("<color=white>TCPServer running on <b>{}:{}</b></color>", ip, port);
}

void TCPServer::Accept() {
    isRunning = true;
    connectionFrameIndex = 0;
    // After `Suspend` the old loop may still wait for its last connection. It then simply carries
    // on, and a second one would compete for the same listener.
    if (accepting.IsDone()) accepting = AcceptLoop();
}

Task<> TCPServer::AcceptLoop() {
    while (isRunning && listener && listener->IsOpen()) {
        std::shared_ptr<TcpSocket> accepted = co_await SocketExtensions::AcceptAsync(listener);
        if (!IsAlive()) co_return;
        if (!accepted) continue;
        const Ref<TCPClient> client = object->AddComponent<TCPClient>();
        client->settings = settings;
        // Listeners meet the client before it starts to receive, so they can attach to it without
        // missing the first bytes.
        event_onAccept.Raise(*client);
        client->InitializeSlave(std::move(accepted));
    }
}

void TCPServer::OnDestroy() {
    isRunning = false;
    if (listener) listener->Close();
}

}  // namespace hb
