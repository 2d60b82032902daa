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

/// Loads the resource that a field names, so that a failure is reported as a mistake in that field.
template <class Load>
auto LoadNamed(const Json& path, Load load) {
    try {
        return load(path.AsString());
    } catch (const ContentError& error) {
        throw JsonError(error.what());
    }
}

}  // namespace hb
