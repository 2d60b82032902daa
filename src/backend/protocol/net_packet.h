#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "backend/protocol/game_coordinator_protocols.h"
#include "platform/io/byte_reader.h"
#include "platform/io/byte_writer.h"

namespace hb {

using FrameBytes = std::vector<uint8_t>;

/// One coordinator frame: either one being built, or a received one being read. A frame is its whole length (16 bits),
/// a header byte, a message id and the fields. Numbers are little-endian; texts are counted 7-bit ASCII.
class NetPacket {
public:
    static constexpr size_t kMaxLength = 0xFFFF;

    NetPacket(uint8_t header, uint8_t protocol);
    /// A received frame. Reading begins at its length field.
    explicit NetPacket(FrameBytes data);

    /// The writers throw std::logic_error on a received frame. The argument's type decides the width on the wire.
    template <class T>
        requires std::is_arithmetic_v<T>
    NetPacket& Write(T value) {
        ByteWriter field;
        field.Write<T>(value);
        return Write(std::span<const uint8_t>(field.Bytes()));
    }
    NetPacket& Write(std::span<const uint8_t> bytes);
    /// Each character of the UTF-8 text outside the 7-bit range goes out as one "?".
    NetPacket& Write(std::string_view text);

    const FrameBytes& Array() const { return buffer; }
    /// Above kMaxLength the length field is wrong, and the frame must not be sent.
    size_t Length() const { return buffer.size(); }

    /// The readers throw std::out_of_range past the end of the frame.
    uint8_t ReadByte() { return Read<uint8_t>(); }
    int16_t ReadInt16() { return Read<int16_t>(); }
    uint16_t ReadUInt16() { return Read<uint16_t>(); }
    int32_t ReadInt32() { return Read<int32_t>(); }
    uint32_t ReadUInt32() { return Read<uint32_t>(); }
    int64_t ReadInt64() { return Read<int64_t>(); }
    uint64_t ReadUInt64() { return Read<uint64_t>(); }
    float ReadSingle() { return Read<float>(); }
    double ReadDouble() { return Read<double>(); }
    FrameBytes ReadBytes(uint16_t count);
    std::string ReadString();

private:
    template <class T>
    T Read() {
        return ByteReader(Take(sizeof(T))).Read<T>();
    }
    std::span<const uint8_t> Take(size_t count);
    void RewriteLength();

    FrameBytes buffer;
    size_t index = 0;
    bool readOnly = false;
};

/// A received frame paired with the request that waited for it, ready to be read from its first field.
struct NetSocketReply {
    GameCoordinatorProtocols::ClientMessages MSG;
    NetPacket netpacket;
};

}  // namespace hb
