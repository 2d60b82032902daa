#pragma once

#include "platform/io/content.h"
#include "platform/io/records.h"

namespace hb {

/// Reads a file of our content as one value. Throws `ContentError`, naming the file and the place of the mistake.
template <class T>
T LoadRecord(std::string_view name, std::string_view extension) {
    try {
        return ReadStrict<T>(Content::ReadJson(name, extension));
    } catch (const JsonError& error) {
        throw ContentError(fmt::format("{}{}: {}", name, extension, error.what()));
    }
}

}  // namespace hb
