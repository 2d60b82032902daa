/*
 * Makes the random tokens, digests and password hashes that sign-ins rest on, and takes apart the
 * authorization header in which a client sends its token back. The random texts and hashes come
 * out as lower-case hexadecimal, so that they can be stored and compared as plain strings.
 */
#include "standin/state/secrets.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "platform/text/text.h"

namespace hb::standin {
namespace {

// Part of the result: another count gives a different hash for the same password and salt.
constexpr int kPasswordRounds = 10000;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Two digits for each byte keep leading zeros: 0x0a and 0xff give "0aff".
std::string Hex(const auto& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace

// The text is twice as long as `bytes`: 24 bytes give 48 digits.
std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("No source of randomness");
    return Hex(random);
}

std::string Digest(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(Bytes(text), text.size(), digest.data());
    return Hex(digest);
}

std::string HashPassword(std::string_view password, std::string_view salt) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt),
                          static_cast<int>(salt.size()), kPasswordRounds, EVP_sha256(), hash.size(),
                          hash.data()) != 1) {
        throw std::runtime_error("Could not hash the password");
    }
    return Hex(hash);
}

std::optional<Credential> ParseCredential(std::string_view header) {
    constexpr std::string_view kScheme = "Basic ";
    if (!header.starts_with(kScheme)) return std::nullopt;
    const auto decoded = FromBase64(header.substr(kScheme.size()));
    if (!decoded) return std::nullopt;
    const std::string pair(decoded->begin(), decoded->end());

    // A device id may hold colons; a token never does.
    const size_t colon = pair.rfind(':');
    if (colon == std::string::npos) return std::nullopt;
    // Splitting at the last colon, "a:b:c0" gives the device id "a:b" and the token "c0".
    return Credential{pair.substr(0, colon), pair.substr(colon + 1)};
}

}  // namespace hb::standin
