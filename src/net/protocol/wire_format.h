#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/io/byte_reader.h"
#include "platform/io/byte_writer.h"

namespace hb {

/// A text of this many bytes or more can be neither written nor read.
inline constexpr size_t kWireTextLimit = 32768;

/// A value that was read whole but cannot be used, such as a number that is not finite. The frame around it is sound,
/// so the stream goes on after the command that carries it.
class RefusedValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes the fields of a game command's payload, each in the encoding of its C++ type.
class NetworkWriter {
public:
    template <class... Fields>
    NetworkWriter& Write(const Fields&... fields) {
        (WriteField(fields), ...);
        return *this;
    }
    /// A 16-bit count, then the bytes.
    NetworkWriter& WriteBytesWithLength(std::span<const uint8_t> bytes);
    /// One to five bytes, fewer for small values.
    NetworkWriter& WritePacked(uint32_t value);

    std::vector<uint8_t> Take() { return out.Take(); }

private:
    template <class T>
    void WriteField(const T& value) {
        out.Write<T>(value);
    }
    /// A list has a one-byte count.
    template <class T>
    void WriteField(const std::vector<T>& items) {
        if (items.size() > UINT8_MAX) throw std::length_error("A list on the wire holds at most 255 items");
        out.Write<uint8_t>(static_cast<uint8_t>(items.size()));
        for (const T& item : items) WriteField(item);
    }
    void WriteField(const std::string& text);

    ByteWriter out;
};

/// Reads what `NetworkWriter` writes, from bytes that it does not own. Reading past the end throws.
class NetworkReader {
public:
    explicit NetworkReader(std::span<const uint8_t> bytes) : in(bytes) {}

    /// Fills the fields from left to right.
    template <class... Fields>
    void ReadInto(Fields&... fields) {
        (ReadField(fields), ...);
    }
    template <class T>
    T Read() {
        T value{};
        ReadField(value);
        return value;
    }
    std::vector<uint8_t> ReadBytes(size_t count);
    std::vector<uint8_t> ReadBytesWithLength() { return ReadBytes(Read<uint16_t>()); }
    uint32_t ReadPacked();

private:
    template <class T>
    void ReadField(T& value) {
        value = in.Read<T>();
    }
    template <class T>
    void ReadField(std::vector<T>& items) {
        items.resize(in.Read<uint8_t>());
        for (T& item : items) ReadField(item);
    }
    void ReadField(bool& flag) { flag = in.Read<uint8_t>() == 1; }
    /// Throws RefusedValueError for an infinity or a NaN.
    void ReadField(float& number);
    void ReadField(std::string& text);

    ByteReader in;
};

}  // namespace hb
