#include "backend/protocol/frame_stream.h"

namespace hb {

using GameCoordinatorProtocols::HEADER_SZ;

std::optional<size_t> FrameStream::NextLength() const {
    if (streamData.size() < sizeof(uint16_t)) return std::nullopt;
    return ByteReader(streamData).Read<uint16_t>();
}

bool FrameStream::IsBroken() const { return NextLength().value_or(HEADER_SZ) < HEADER_SZ; }

std::optional<NetPacket> FrameStream::Next() {
    const std::optional<size_t> length = NextLength();
    if (!length || *length < HEADER_SZ || *length > streamData.size()) return std::nullopt;
    const auto end = streamData.begin() + static_cast<std::ptrdiff_t>(*length);
    NetPacket frame(FrameBytes(streamData.begin(), end));
    streamData.erase(streamData.begin(), end);
    return frame;
}

}  // namespace hb
