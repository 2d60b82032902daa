#pragma once

#include "net/link/net_connection.h"

namespace hb {

/// The connection to the game server for one match. It sends once per fixed step, and steers the time scale so that
/// the local frame index runs towards the server's tick. It never reconnects.
class TCPClient : public NetConnection {
public:
    /// Slower than this, the fixed steps that deliver commands would as good as stop.
    static constexpr float kMinTimeScale = 0.1F;
    /// How much faster a step of the steering runs for each tick that the frame index is behind the target.
    static constexpr float kScalePerTick = 0.02F;
    /// The most that the steering sets, with the target a whole half of the tick counter ahead.
    static constexpr float kMaxTimeScale = 1 + kScalePerTick * 32768;

    /// `ip` is numeric. A connect that fails raises the error event and closes the link.
    Task<> Connect(std::string ip, int port);
    /// Server role: takes over an accepted connection.
    void InitializeSlave(std::shared_ptr<TcpSocket> accepted);
    /// Queues the command for the next fixed step.
    void Send(const MSGGameCommand& cmd) override { nextFrameCommands.push_back(cmd); }
    void Close() override;

    void OnDestroy() override;

protected:
    void OnFrame() override;

private:
    Task<> ReceiveLoop();
    void SendQueuedCommands();
    void SteerTimeScale();

    std::shared_ptr<TcpSocket> socket;
    std::vector<MSGGameCommand> nextFrameCommands;
};

}  // namespace hb
