#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace hb {

static_assert(std::endian::native == std::endian::little, "Wire values are copied in the machine's byte order");

class EndOfDataError : public std::runtime_error {
public:
    EndOfDataError() : std::runtime_error("read past the end of the data") {}
};

/// Reads little-endian values from bytes that it does not own. Reading past the end throws and consumes nothing.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    std::size_t Position() const { return position; }
    std::size_t Remaining() const { return bytes.size() - position; }

    /// A number or enumeration of its own width; a flag is one byte, true unless 0.
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    T Read() {
        if constexpr (std::is_same_v<T, bool>) {
            return Read<std::uint8_t>() != 0;
        } else {
            T value;
            std::memcpy(&value, ReadBytes(sizeof(T)).data(), sizeof(T));
            return value;
        }
    }

    std::span<const std::uint8_t> ReadBytes(std::size_t count) {
        if (count > Remaining()) throw EndOfDataError();
        position += count;
        return bytes.subspan(position - count, count);
    }

    std::string ReadText(std::size_t byteCount) {
        const auto text = ReadBytes(byteCount);
        return {text.begin(), text.end()};
    }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

}  // namespace hb
