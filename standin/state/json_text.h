/*
 * Turns records into JSON text and back, for the database and web replies.
 */
#pragma once

#include "platform/io/records.h"

namespace hb::standin {

std::string Encode(const auto& value) { return ToJson(value).Dump(); }

template <class T>
T Decode(std::string_view text) {
    return ReadJson<T>(Json::Parse(text));
}

}  // namespace hb::standin
