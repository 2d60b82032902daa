#pragma once

#include <string>
#include <string_view>

#include "platform/io/records.h"

namespace hb {

/// The contents of a cache file (CBOR) for any value that can be written as JSON.
template <class T>
std::string ToCacheBytes(const T& value) {
    const std::vector<std::uint8_t> bytes = ToJson(value).ToCbor();
    return {bytes.begin(), bytes.end()};
}

/// Throws `JsonError` when the bytes are damaged, cut short or hold something other than a T.
template <class T>
T FromCacheBytes(std::string_view bytes) {
    return ReadStrict<T>(Json::FromCbor({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
}

}  // namespace hb
