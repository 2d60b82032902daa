#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hb {

/// Appends little-endian values to a growing buffer.
class ByteWriter {
public:
    /// The width is always named, as in `Write<std::uint16_t>(count)`, so that a layout never changes by accident.
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void Write(std::type_identity_t<T> value) {
        WriteBytes(std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value));
    }

    void WriteBytes(std::span<const std::uint8_t> more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    /// The text's bytes alone, with no length or terminator.
    void WriteText(std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

    std::size_t Size() const { return bytes.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    std::vector<std::uint8_t> Take() { return std::move(bytes); }

private:
    std::vector<std::uint8_t> bytes;
};

}  // namespace hb
