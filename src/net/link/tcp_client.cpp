/*
 * Runs one TCP link in either role. `Connect` dials out and `InitializeSlave` adopts an accepted
 * socket; both end in `ReceiveLoop`, which passes the received bytes to `Buffer`. Once per step
 * `OnFrame` sends the queued commands, sets the time scale and delivers what is due, in that
 * order. `Close` sets `isDisposed` for good, and code that resumes after a wait tests it before it
 * touches the link.
 */
#include "net/link/tcp_client.h"

#include "core/tools/util.h"
#include "net/link/socket_extensions.h"

namespace hb {
Task<> TCPClient::Connect(std::string ip, int port) {
    if (isDisposed) {
        Log::Error("Socket is already disposed! Aborting connection...");
        co_return;
    }
    try {
        socket = std::make_shared<TcpSocket>(settings.socket);
        co_await SocketExtensions::ConnectAsync(socket, IpEndPoint::Parse(ip, port));
    } catch (const std::exception&) {
        Log::CurrentException("TCPClient.Connect");
    }
    // The component may have been destroyed or closed during the wait, and then nobody is to hear
    // of the result.
    if (!IsAlive() || isDisposed) co_return;

    if (socket && !socket->ConnectError().empty()) {
        // Refused, unreachable and the like: the system's reason says which.
        const std::string reason = socket->ConnectError();
        Log::Error("Connecting to remote server: {}:{} failed: {}", ip, port, reason);
        event_OnError.Raise(*this,
                            fmt::format("Connecting to remote server <b>{}:{}</b> failed: {}", ip, port, reason));
        Close();
        co_return;
    }
    // Also reached when the connect threw without leaving a reason on the socket, or before there
    // was a socket.
    if (!socket || !socket->IsConnected()) {
        Log::Error("begin - Connecting to remote server: {}:{} timed out!", ip, port);
        event_OnError.Raise(*this, fmt::format("Connecting to remote server <b>{}:{}</b> timed out!", ip, port));
        Log::Error("end - Connecting to remote server: {}:{} timed out!", ip, port);
        Close();
        co_return;
    }
    isRunning = true;
    LastRecv = Util::GetTime();
    event_OnConnected.Raise(*this);
    ReceiveLoop();
}

// `accepted` must not be null. Its options are set first because the loop reads the buffer size
// once, at its start, and `isRunning` because the loop tests it on entry.
void TCPClient::InitializeSlave(std::shared_ptr<TcpSocket> accepted) {
    socket = std::move(accepted);
    socket->SetOptions(settings.socket);
    isRunning = true;
    ReceiveLoop();
}

Task<> TCPClient::ReceiveLoop() {
    const int size = socket->ReceiveBufferSize();
    while (isRunning) {
        const std::vector<uint8_t> bytes = co_await SocketExtensions::ReceiveAsync(socket, size);
        if (!IsAlive() || isDisposed) co_return;
        if (bytes.empty()) {
            Log::Info("[TCPClient]Connection has been gracefully closed by the remote end point.");
            Close();
            co_return;
        }
        LastRecv = Util::GetTime();
        // After a frame that cannot be decoded the stream is lost: this throws, and the silence then closes the link.
        Buffer(bytes);
    }
}

void TCPClient::OnFrame() {
    SendQueuedCommands();
    SteerTimeScale();
    DeliverDueCommands();
}

void TCPClient::SendQueuedCommands() {
    if (nextFrameCommands.empty()) return;
    const size_t batchLimit = socket->SendBufferSize() / 2;
    std::vector<uint8_t> batch;
    // The queue is emptied before the first send, so a command that is queued from here on waits
    // for the next step.
    for (const MSGGameCommand& cmd : std::exchange(nextFrameCommands, {})) {
        const std::vector<uint8_t> frame = cmd.ToArray();
        batch.insert(batch.end(), frame.begin(), frame.end());
        // The test follows the append, so a frame is never split between two sends, but a batch
        // may pass the limit by part of a frame. With a limit of 4096, 4000 bytes and a frame of
        // 200 go out together as 4200.
        if (batch.size() > batchLimit) SocketExtensions::SendAsync(socket, std::exchange(batch, {}));
    }
    if (!batch.empty()) SocketExtensions::SendAsync(socket, std::move(batch));
}

void TCPClient::SteerTimeScale() {
    // The server ticks in real time, of which a step takes more the slower the game runs.
    if (!std::exchange(targetTickSetThisFrame, false)) TargetTickIndex += 1 / std::max(Time::Scale(), kMinTimeScale);
    const float behind = Util::TickDifference(connectionFrameIndex, TargetTickIndex);
    // A gap of up to one tick is left alone. Being 10 ticks behind gives 1 + 0.02 * 10 = 1.2,
    // being 30 ahead gives 0.4, and from 45 ahead the floor of 0.1 holds.
    Time::SetScale(std::abs(behind) > 1 ? std::max(kMinTimeScale, 1 + kScalePerTick * behind) : 1);
}

void TCPClient::Close() {
    // The flag changes before the event is raised, so a listener that calls `Close` again returns
    // here and the event is raised once.
    if (std::exchange(isDisposed, true)) return;
    isRunning = false;
    if (socket) SocketExtensions::DisconnectAsync(socket);
    event_OnDisconnected.Raise(*this);
}

void TCPClient::OnDestroy() {
    // A closed link's socket is still handing over its last bytes.
    if (socket && !isDisposed) socket->Close();
}

}  // namespace hb
