#include "net/link/net_connection.h"

#include <optional>

#include "core/logging/debug.h"
#include "core/tools/util.h"

namespace hb {

void NetConnection::OnCreate() {
    connectionId = ++idSeed;
    LastRecv = Util::GetTime();
}

bool NetConnection::IsConnected() {
    if (!isRunning || isDisposed) return false;
    if (Util::TimeDiff(LastRecv) <= kSilenceLimitMs) return true;
    Close();
    event_OnError.Raise(*this, "Connection timed out and the socket was closed");
    return false;
}

void NetConnection::OnFixedUpdate() {
    if (!isRunning) return;
    ++connectionFrameIndex;
    OnFrame();
}

void NetConnection::Buffer(std::span<const uint8_t> bytes) {
    myReceiveBuffer.insert(myReceiveBuffer.end(), bytes.begin(), bytes.end());
    ExtractMSGs();
}

void NetConnection::ExtractMSGs() {
    while (myReceiveBuffer.size() >= MSGGameCommand::kServerHeaderSize) {
        CommandProto id{};
        uint16_t payloadSize = 0;
        uint16_t frame = 0;
        NetworkReader(myReceiveBuffer).ReadInto(id, payloadSize, frame);
        if (!std::exchange(frameSynchronized, true)) {
            connectionFrameIndex = static_cast<uint16_t>(frame - settings.clientTickOffset);
            TargetTickIndex = connectionFrameIndex;
        }
        if (myReceiveBuffer.size() < MSGGameCommand::kServerHeaderSize + payloadSize) return;

        std::optional<MSGGameCommand> decoded;
        try {
            decoded = MSGGameCommand::Deserialize(myReceiveBuffer);
        } catch (const RefusedValueError& error) {
            // The frame is whole, so only its command is lost.
            Debug::LogError(fmt::format("Dropped the game command [{}]: {}", ToText(id), error.what()));
        }
        const auto frameEnd = myReceiveBuffer.begin() + MSGGameCommand::kServerHeaderSize + payloadSize;
        myReceiveBuffer.erase(myReceiveBuffer.begin(), frameEnd);
        if (!decoded) continue;
        MSGGameCommand& cmd = *decoded;
        if (id == CommandProto::SYSTEM_KEEPALIVE) {
            event_OnCommand.Raise(cmd);
        } else {
            ReadyMessages.push_back(std::move(cmd));
        }
    }
}

void NetConnection::DeliverDueCommands() {
    // A handler may close the link, after which nothing more is delivered.
    while (!isDisposed && !ReadyMessages.empty() &&
           Util::TickDifference(ReadyMessages.front().FrameIndex, connectionFrameIndex) > 0) {
        const MSGGameCommand cmd = std::move(ReadyMessages.front());
        ReadyMessages.pop_front();
        event_OnCommand.Raise(cmd);
    }
}

}  // namespace hb
