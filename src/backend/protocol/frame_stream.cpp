/*
 * Collects received bytes in one buffer and cuts frames off its front by their length field. The
 * caller appends a chunk, then calls Next() until it gives nothing. An empty result can mean a
 * missing rest or a broken stream, which the other two queries tell apart.
 */
#include "backend/protocol/frame_stream.h"

#include "platform/async/clock.h"

namespace hb {

using GameCoordinatorProtocols::HEADER_SZ;

// Looks at the length without removing it. It counts the whole frame, its own two bytes included.
std::optional<size_t> FrameStream::NextLength() const {
    if (streamData.size() < sizeof(uint16_t)) return std::nullopt;
    return ByteReader(streamData).Read<uint16_t>();
}

void FrameStream::Append(std::span<const uint8_t> chunk) {
    // Set only for an empty buffer: later chunks belong to a frame that is already waiting and
    // must not make it look younger.
    if (streamData.empty()) frontSince = Clock::TickCount();
    streamData.insert(streamData.end(), chunk.begin(), chunk.end());
}

std::optional<int32_t> FrameStream::MillisecondsWaitingForRest() const {
    const std::optional<size_t> length = NextLength();
    // A single byte has no length yet but still counts as waiting, as do 3 bytes of a frame of 10.
    if (streamData.empty() || (length && *length <= streamData.size())) return std::nullopt;
    return Clock::TicksBetween(frontSince, Clock::TickCount());
}

// With fewer than two bytes the default equals the limit, so an unknown length is not called
// broken.
bool FrameStream::IsBroken() const { return NextLength().value_or(HEADER_SZ) < HEADER_SZ; }

std::optional<NetPacket> FrameStream::Next() {
    const std::optional<size_t> length = NextLength();
    // With 14 bytes and a length of 10, ten are cut off and four stay. A length of 0 must be
    // refused, as it would cut empty frames forever without moving on.
    if (!length || *length < HEADER_SZ || *length > streamData.size()) return std::nullopt;
    const auto end = streamData.begin() + static_cast<std::ptrdiff_t>(*length);
    NetPacket frame(FrameBytes(streamData.begin(), end));
    streamData.erase(streamData.begin(), end);
    // The next frame's wait starts now, even if its first bytes came along with the last chunk.
    frontSince = Clock::TickCount();
    return frame;
}

}  // namespace hb
