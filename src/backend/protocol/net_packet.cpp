/*
 * Holds one frame, either growing by writes or being read from front to back. The first two bytes
 * are the total length and are kept right after each write, so Array() can be taken at any point.
 * Reads all go through Take(), which checks the bounds and moves the position.
 */
#include "backend/protocol/net_packet.h"

#include <stdexcept>

#include "platform/text/utf8.h"

namespace hb {
namespace {

constexpr uint8_t kLastAscii = 0x7F;

}  // namespace

// Two zeros hold the place of the length, which becomes 4 at once: an empty message is its head
// alone.
NetPacket::NetPacket(uint8_t header, uint8_t protocol) : buffer{0, 0, header, protocol} { RewriteLength(); }

NetPacket::NetPacket(FrameBytes data) : buffer(std::move(data)), readOnly(true) {}

NetPacket& NetPacket::Write(std::span<const uint8_t> bytes) {
    if (readOnly) throw std::logic_error("A received packet cannot be written to");
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
    RewriteLength();
    return *this;
}

NetPacket& NetPacket::Write(std::string_view text) {
    const std::string ascii = ToAscii(text);
    // The length is that of the converted text, because it must match the bytes that follow it and
    // not the input.
    return Write(static_cast<uint16_t>(ascii.size())).Write(FrameBytes(ascii.begin(), ascii.end()));
}

void NetPacket::RewriteLength() {
    // Low byte first: a frame of 300 bytes begins with 44 and 1, since 300 = 256 + 44.
    buffer[0] = static_cast<uint8_t>(buffer.size());
    buffer[1] = static_cast<uint8_t>(buffer.size() >> 8);
}

std::span<const uint8_t> NetPacket::Take(size_t count) {
    // Compared by subtraction, which cannot overflow because the position never passes the end.
    if (count > buffer.size() - index) {
        // Moving to the end makes each later read of one byte or more fail too, instead of picking
        // up from the middle of a field.
        index = buffer.size();
        throw std::out_of_range("Bad netpacket read - Expected different read sequence but hit EOS");
    }
    index += count;
    return std::span(buffer).subspan(index - count, count);
}

FrameBytes NetPacket::ReadBytes(uint16_t count) {
    const auto bytes = Take(count);
    return {bytes.begin(), bytes.end()};
}

std::string NetPacket::ReadString() {
    std::string text;
    for (const uint8_t byte : Take(ReadUInt16())) text += byte <= kLastAscii ? static_cast<char>(byte) : '?';
    return text;
}

}  // namespace hb
