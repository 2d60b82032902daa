#pragma once

#include <optional>
#include <span>

#include "backend/protocol/net_packet.h"

namespace hb {

/// Joins the chunks of a coordinator connection and cuts whole frames out of them.
class FrameStream {
public:
    void Append(std::span<const uint8_t> chunk);
    void Clear() { streamData.clear(); }

    /// The oldest frame, once its last byte has arrived. Nothing comes from a broken stream.
    std::optional<NetPacket> Next();

    /// The next length field is shorter than a frame's head: there is no telling where later frames begin.
    bool IsBroken() const;
    /// How long the oldest frame has waited for its rest, on the tick count; nothing when it is whole or there is none.
    std::optional<int32_t> MillisecondsWaitingForRest() const;

private:
    std::optional<size_t> NextLength() const;

    FrameBytes streamData;
    /// When the oldest frame began to arrive: the tick count at which it came to the front of the stream.
    int32_t frontSince = 0;
};

}  // namespace hb
