#pragma once

#include <optional>
#include <span>

#include "backend/protocol/net_packet.h"

namespace hb {

/// Joins the chunks of a coordinator connection and cuts whole frames out of them.
class FrameStream {
public:
    void Append(std::span<const uint8_t> chunk) { streamData.insert(streamData.end(), chunk.begin(), chunk.end()); }
    void Clear() { streamData.clear(); }

    /// The oldest frame, once its last byte has arrived. Nothing comes from a broken stream.
    std::optional<NetPacket> Next();

    /// The next length field is shorter than a frame's head: there is no telling where later frames begin.
    bool IsBroken() const;

private:
    std::optional<size_t> NextLength() const;

    FrameBytes streamData;
};

}  // namespace hb
