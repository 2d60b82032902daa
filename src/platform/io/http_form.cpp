/*
 * Percent-encodes text byte by byte and joins the encoded pairs into one string.
 */
#include "platform/io/http_form.h"

#include <fmt/format.h>

namespace hb {

std::string UrlEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char character : text) {
        if (kUnreserved.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // The cast keeps bytes above 127 from formatting as negative numbers where char is
            // signed. The UTF-8 bytes of "é" become "%C3%A9", and a space becomes "%20".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

HttpForm& HttpForm::Add(std::string_view name, std::string_view value) {
    if (!encoded.empty()) encoded += '&';
    encoded += UrlEncode(name) + '=' + UrlEncode(value);
    return *this;
}

}  // namespace hb
