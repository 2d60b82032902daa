/*
 * Rebuilds commands from a byte stream and releases them in step with the local frame count.
 * Buffer appends bytes and cuts out the complete frames; keep-alive replies are raised at once,
 * while other commands queue in arrival order until DeliverDueCommands finds them due. The first
 * header seen sets the frame index, which each fixed step then advances while the link is running.
 */
#include "net/link/net_connection.h"

#include <optional>

#include "core/logging/debug.h"
#include "core/tools/util.h"

namespace hb {

void NetConnection::OnCreate() {
    connectionId = ++idSeed;
    // Silence is counted from now; left at zero, a new link could look timed out at once.
    LastRecv = Util::GetTime();
}

bool NetConnection::IsConnected() {
    if (!isRunning || isDisposed) return false;
    const bool silent = Util::TimeDiff(LastRecv) > kSilenceLimitMs;
    const bool stuck = restMissingSince && Util::TimeDiff(*restMissingSince) > kSilenceLimitMs;
    if (!silent && !stuck) return true;
    Close();
    event_OnError.Raise(*this, silent
                                   ? "Connection timed out and the socket was closed"
                                   : "Connection timed out waiting for the rest of a frame and the socket was closed");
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
            // With the offset at 3, a first frame of 100 starts the local index at 97, and a first
            // frame of 1 wraps it to 65534.
            connectionFrameIndex = static_cast<uint16_t>(frame - settings.clientTickOffset);
            TargetTickIndex = connectionFrameIndex;
        }
        if (myReceiveBuffer.size() < MSGGameCommand::kServerHeaderSize + payloadSize) break;

        std::optional<MSGGameCommand> decoded;
        try {
            decoded = MSGGameCommand::Deserialize(myReceiveBuffer);
        } catch (const RefusedValueError& error) {
            // The frame is whole, so only its command is lost.
            Debug::LogError(fmt::format("Dropped the game command [{}]: {}", ToText(id), error.what()));
        }
        // The cut follows the size in the header, whatever the decoder made of the frame, so a
        // refused command leaves the next one aligned.
        const auto frameEnd = myReceiveBuffer.begin() + MSGGameCommand::kServerHeaderSize + payloadSize;
        myReceiveBuffer.erase(myReceiveBuffer.begin(), frameEnd);
        restMissingSince.reset();
        if (!decoded) continue;
        MSGGameCommand& cmd = *decoded;
        if (id == CommandProto::SYSTEM_KEEPALIVE) {
            event_OnCommand.Raise(cmd);
        } else {
            ReadyMessages.push_back(std::move(cmd));
        }
    }
    if (myReceiveBuffer.empty()) {
        restMissingSince.reset();
    } else if (!restMissingSince) {
        // Set only when it is not already running, or a peer sending one byte at a time would keep
        // restarting the wait.
        restMissingSince = Util::GetTime();
    }
}

void NetConnection::DeliverDueCommands() {
    // A handler may close the link, after which nothing more is delivered.
    while (!isDisposed && !ReadyMessages.empty() &&
           Util::TickDifference(ReadyMessages.front().FrameIndex, connectionFrameIndex) > 0) {
        // Taken off the queue before it is raised, so the handler never runs with its own command
        // still queued.
        const MSGGameCommand cmd = std::move(ReadyMessages.front());
        ReadyMessages.pop_front();
        event_OnCommand.Raise(cmd);
    }
}

}  // namespace hb
