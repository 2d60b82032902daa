#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hb::admin {

/// A server key as one path segment, percent-encoded; none for an empty key, "." or "..", which would name another
/// path.
std::optional<std::string> PathSegment(std::string_view key);

/// Joins a folder and a name from the server. None when the name would reach outside the folder.
std::optional<std::string> ResourceIn(std::string_view folder, std::string_view name);

}  // namespace hb::admin
