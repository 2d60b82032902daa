/*
 * Turns readable text into bytes and wraps payloads the way the server frames them, so that tests
 * can state traffic in hexadecimal.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/protocol/command_proto.h"

namespace hb {

using Bytes = std::vector<uint8_t>;

/// Reads pairs of hexadecimal digits and 'quoted text', with blanks between them.
inline Bytes Hex(std::string_view text) {
    Bytes bytes;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\'') {
            while (text[++at] != '\'') bytes.push_back(text[at]);
        } else if (text[at] != ' ') {
            // This at++ and the loop's own step together pass both digits, so F1 gives the single
            // byte 241.
            bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(text.substr(at++, 2)), nullptr, 16)));
        }
    }
    return bytes;
}

inline Bytes ServerFrame(CommandProto id, uint16_t frame, const Bytes& payload) {
    // Length and frame index go low byte first: 0x1234 becomes 34 12.
    Bytes bytes{Bits(id), uint8_t(payload.size()), uint8_t(payload.size() >> 8), uint8_t(frame), uint8_t(frame >> 8)};
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

}  // namespace hb
