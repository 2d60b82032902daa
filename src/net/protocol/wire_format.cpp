/*
 * Holds the encodings that need more than a plain copy of a value: texts, counted byte blocks,
 * packed numbers and the check on floats. Writer and reader mirror each other, so a change to one
 * side needs the same change on the other. Sizes are checked before they are narrowed to 16 bits,
 * so a length that does not fit throws instead of wrapping.
 */
#include "net/protocol/wire_format.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace hb {
namespace {

// A packed number's first byte is the value itself up to 240, and otherwise says how many bytes follow.
constexpr uint32_t kOneByteMax = 240;
// Eight tags, 241 to 248, times 256 values of the next byte cover 2,048 values, which start at
// 240: 240 + 2,047 = 2,287.
constexpr uint32_t kTwoByteMax = 2287;
// Two full bytes on top of the first value of this range: 2,288 + 65,535 = 67,823.
constexpr uint32_t kThreeByteMax = 67823;
constexpr uint32_t kFourByteMax = 0xFFFFFF;
constexpr uint8_t kFirstTwoByteTag = 241;
constexpr uint8_t kThreeByteTag = 249;
constexpr uint8_t kFourByteTag = 250;
constexpr uint8_t kFiveByteTag = 251;

uint8_t Byte(uint32_t value) { return static_cast<uint8_t>(value); }

void CheckTextSize(size_t size) {
    if (size >= kWireTextLimit) throw std::length_error("A text on the wire must be shorter than 32,768 bytes");
}

}  // namespace

// The length counts bytes, not characters. An empty text is just a zero length.
void NetworkWriter::WriteField(const std::string& text) {
    CheckTextSize(text.size());
    out.Write<uint16_t>(static_cast<uint16_t>(text.size()));
    out.WriteText(text);
}

NetworkWriter& NetworkWriter::WriteBytesWithLength(std::span<const uint8_t> bytes) {
    if (bytes.size() > UINT16_MAX) throw std::length_error("A block on the wire holds at most 65,535 bytes");
    out.Write<uint16_t>(static_cast<uint16_t>(bytes.size()));
    out.WriteBytes(bytes);
    return *this;
}

// The ranges adjoin, so this always picks the shortest form. The value 500 leaves a rest of 260,
// which gives 242, 4; the value 5,000 leaves 2,712, which gives 249, 10, 152.
NetworkWriter& NetworkWriter::WritePacked(uint32_t value) {
    if (value <= kOneByteMax) return Write(Byte(value));
    if (value <= kTwoByteMax) {
        const uint32_t rest = value - kOneByteMax;
        return Write(Byte(kFirstTwoByteTag + (rest >> 8)), Byte(rest));
    }
    if (value <= kThreeByteMax) {
        const uint32_t rest = value - (kTwoByteMax + 1);
        return Write(kThreeByteTag, Byte(rest >> 8), Byte(rest));
    }
    if (value <= kFourByteMax) return Write(kFourByteTag, Byte(value), Byte(value >> 8), Byte(value >> 16));
    return Write(kFiveByteTag, value);
}

void NetworkReader::ReadField(float& number) {
    number = in.Read<float>();
    if (!std::isfinite(number))
        throw RefusedValueError("A number on the wire is not finite: " + std::to_string(number));
}

void NetworkReader::ReadField(std::string& text) {
    const auto size = in.Read<uint16_t>();
    // The 16-bit length could announce up to 65,535 bytes, so the limit has to be tested here too.
    CheckTextSize(size);
    text = in.ReadText(size);
}

// Copies the bytes, so the result stays valid after the buffer behind the reader is gone.
std::vector<uint8_t> NetworkReader::ReadBytes(size_t count) {
    const std::span<const uint8_t> bytes = in.ReadBytes(count);
    return {bytes.begin(), bytes.end()};
}

// Undoes `WritePacked`: for 242, 4 it returns 240 + (1 << 8) + 4 = 500. The tags are tested from
// the highest down, so the last line is left with 241 to 248.
uint32_t NetworkReader::ReadPacked() {
    const uint32_t tag = Read<uint8_t>();
    if (tag <= kOneByteMax) return tag;
    if (tag >= kFiveByteTag) return Read<uint32_t>();
    const uint32_t next = Read<uint8_t>();
    if (tag == kFourByteTag) return next | uint32_t{Read<uint16_t>()} << 8;
    if (tag == kThreeByteTag) return kTwoByteMax + 1 + (next << 8) + Read<uint8_t>();
    return kOneByteMax + ((tag - kFirstTwoByteTag) << 8) + next;
}

}  // namespace hb
