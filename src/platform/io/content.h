#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/json.h"

namespace hb {

/// A resource that is missing or wrong. The text names the file, and where it can the object and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The files under content/. A resource is named by its path without the extension that gives its kind, as in
/// `("Tanks/Tank01", ".object.json")`. Names may come from a server: one that would leave the folder does not exist.
class Content {
public:
    /// Replaces the folder that the build was configured with. Call it before anything is loaded.
    static void SetRoot(std::filesystem::path folder);
    /// Adds a folder that is searched first. Tests keep their own scenes in one.
    static void AddRoot(std::filesystem::path folder);

    static std::optional<std::filesystem::path> Locate(std::string_view name, std::string_view extension);
    static bool Exists(std::string_view name, std::string_view extension);
    static std::string Read(std::string_view name, std::string_view extension);
    static Json ReadJson(std::string_view name, std::string_view extension);
    /// The names of all resources of one kind, sorted.
    static std::vector<std::string> List(std::string_view extension);
};

}  // namespace hb
