#pragma once

#include <deque>
#include <optional>

#include "core/signals/stop_light.h"
#include "net/protocol/msg_game_command.h"
#include "platform/io/tcp_socket.h"
#include "platform/scene/component.h"

namespace hb {

/// How a link is set up.
struct LinkSettings {
    TcpOptions socket{
        .noDelay = true, .sendBufferSize = 8192, .sendTimeoutMs = 1000, .recvBufferSize = 8192, .recvTimeoutMs = 650};
    /// How many ticks the local frame index starts behind the server's first frame.
    int32_t clientTickOffset = 3;
    /// From then on the offset follows the ping.
    bool clientAdaptiveTickOffset = true;
};

/// One end of a game connection, whatever carries it: it counts frames, cuts the received bytes into commands and
/// holds each until the local frame has passed the command's.
class NetConnection : public Component {
public:
    static constexpr int kSilenceLimitMs = 10000;

    /// Frames are counted and exchanged.
    bool isRunning = false;
    /// It has been closed for good.
    bool isDisposed = false;
    bool isServer = false;
    int32_t connectionId = -1;
    LinkSettings settings;

    /// Server role: the peer can take ordinary commands.
    bool isReady = false;
    StopLight<> Ready;

    /// Follows the server's tick, one step at a time, and wraps.
    uint16_t connectionFrameIndex = 0;
    /// Where the frame index should be. It grows by itself between keep-alive replies.
    float TargetTickIndex = 0;
    bool targetTickSetThisFrame = false;
    /// Milliseconds; negative until the first reply.
    float AvgPing = -1;
    /// The tick count of the last receive.
    int32_t LastRecv = 0;

    Event<NetConnection&> event_OnConnected;
    Event<NetConnection&> event_OnDisconnected;
    Event<NetConnection&, const std::string&> event_OnError;
    /// Raised for each received command when it is due. Keep-alive replies are due at once.
    Event<const MSGGameCommand&> event_OnCommand;

    virtual void Send(const MSGGameCommand& /*cmd*/) {}
    virtual void Close() {}
    /// Asking also closes a link that has been silent for too long, or whose oldest frame has waited that long for its
    /// rest while other bytes kept coming.
    bool IsConnected();
    /// Takes bytes of the stream. Throws on a frame that cannot be decoded, and leaves it in the buffer.
    void Buffer(std::span<const uint8_t> bytes);

    void OnCreate() override;
    void OnFixedUpdate() override;

protected:
    /// The link's work in one fixed step, after the frame index has moved on.
    virtual void OnFrame() {}
    void DeliverDueCommands();

private:
    void ExtractMSGs();

    static inline int32_t idSeed = 0;

    bool frameSynchronized = false;
    std::vector<uint8_t> myReceiveBuffer;
    /// The tick count at which the unfinished frame at the front of the buffer came there.
    std::optional<int32_t> restMissingSince;
    std::deque<MSGGameCommand> ReadyMessages;
};

}  // namespace hb
