/*
 * Turns a client's byte stream into whole requests and queues commands until a flush. Until the
 * client has loaded, updates are held apart from direct sends, and loading releases them in their
 * original order.
 */
#include "standin/match/link.h"

#include <array>

namespace hb::standin {
namespace {

constexpr size_t kHeaderSize = 3;
/// A client that has stopped reading is dropped before its backlog grows without end.
constexpr size_t kMaxQueuedBytes = 4 << 20;

}  // namespace

std::optional<Link::Request> Link::Receive() {
    while (true) {
        if (received.size() >= kHeaderSize) {
            ByteReader reader(received);
            const auto id = reader.Read<CommandId>();
            // A length of 5 needs 8 bytes with the header. With 7 received nothing is erased, and
            // the loop reads more.
            if (const auto length = reader.Read<uint16_t>(); length <= reader.Remaining()) {
                const auto payload = reader.ReadBytes(length);
                Request request{id, {payload.begin(), payload.end()}};
                received.erase(received.begin(), received.begin() + kHeaderSize + length);
                return request;
            }
        }
        std::array<uint8_t, 1024> chunk;
        const std::optional<size_t> count = IsOpen() ? socket->Receive(chunk) : std::nullopt;
        if (!count) Close();
        // Zero bytes means nothing has arrived yet, while no count at all closes the link.
        if (count.value_or(0) == 0) return std::nullopt;
        received.insert(received.end(), chunk.begin(), chunk.begin() + *count);
    }
}

void Link::Send(const Command& command, uint16_t tick) {
    const std::vector<uint8_t> frame = command.Frame(tick);
    unsent.insert(unsent.end(), frame.begin(), frame.end());
}

void Link::SendUpdate(const Command& command, uint16_t tick) {
    if (loaded) {
        Send(command, tick);
    } else if (tank != nullptr) {
        // Updates from before a seat is claimed are dropped, since the spawns sent on joining
        // already reflect them.
        held.push_back(command);
    }
}

void Link::MarkLoaded(uint16_t tick) {
    loaded = true;
    for (const Command& command : std::exchange(held, {})) Send(command, tick);
}

void Link::Flush() {
    socket->Poll();
    if (!unsent.empty()) socket->Send(std::exchange(unsent, {}));
    if (socket->QueuedBytes() > kMaxQueuedBytes) Close();
}

}  // namespace hb::standin
