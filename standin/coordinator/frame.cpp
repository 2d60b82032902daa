/*
 * Converts between frames and the bytes of a stream: Cut takes a frame off the front, WireBytes
 * builds one.
 */
#include "standin/coordinator/frame.h"

namespace hb::standin {

std::optional<Frame> Frame::Cut(std::vector<uint8_t>& stream) {
    if (stream.size() < kHeadSize) return std::nullopt;
    ByteReader reader(stream);
    const auto length = reader.Read<uint16_t>();
    // A length below the head's 4 bytes would make the subtraction for the payload wrap.
    if (length < kHeadSize || reader.Read<uint8_t>() != kHeader) throw std::runtime_error("not a coordinator frame");
    // Nothing has been removed yet, so the next call starts again at the length.
    if (stream.size() < length) return std::nullopt;

    const auto id = reader.Read<Message>();
    Frame frame(id, reader.ReadBytes(length - kHeadSize));
    stream.erase(stream.begin(), stream.begin() + length);
    return frame;
}

Frame& Frame::WriteString(std::string_view text) {
    // The 16-bit length limits a text to 65535 bytes; "abc" takes 5 bytes in all.
    payload.Write<uint16_t>(static_cast<uint16_t>(text.size()));
    payload.WriteText(text);
    return *this;
}

std::vector<uint8_t> Frame::WireBytes() const {
    ByteWriter wire;
    // The length counts the head too, so a frame without payload says 4.
    wire.Write<uint16_t>(static_cast<uint16_t>(kHeadSize + payload.Size()));
    wire.Write<uint8_t>(kHeader);
    wire.Write<Message>(id);
    wire.WriteBytes(payload.Bytes());
    return wire.Take();
}

}  // namespace hb::standin
