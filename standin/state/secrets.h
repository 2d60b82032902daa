#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hb::standin {

/// An unguessable text of hexadecimal digits, for session tokens and record ids.
std::string RandomHex(size_t bytes);

/// SHA-256 in hexadecimal. Tokens are kept only in this form.
std::string Digest(std::string_view text);

/// A slow, salted hash for passwords that people choose.
std::string HashPassword(std::string_view password, std::string_view salt);

struct Credential {
    std::string deviceId;
    std::string token;
};

/// Reads the value of a "Basic" authorization header.
std::optional<Credential> ParseCredential(std::string_view header);

}  // namespace hb::standin
