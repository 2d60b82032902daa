#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace hb {

/// A URL-encoded form. Fields keep the order in which they were added.
class HttpForm {
public:
    static constexpr std::string_view kContentType = "application/x-www-form-urlencoded";

    HttpForm& Add(std::string_view name, std::string_view value);

    /// Whole numbers go as decimal text. Flags have two spellings on the wire, so the caller writes those out.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    HttpForm& Add(std::string_view name, T value) {
        return Add(name, std::to_string(value));
    }

    const std::string& Encoded() const { return encoded; }

private:
    std::string encoded;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

}  // namespace hb
