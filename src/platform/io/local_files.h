#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hb {

/// The folder that keeps this installation's files between runs.
class DataFolder {
public:
    /// "hullbreak" under the XDG data folder, until SetPath() chooses another.
    static const std::filesystem::path& Path();
    static void SetPath(std::filesystem::path folder);
};

/// Whole-file reads and writes for everything in the data folder.
class LocalFiles {
public:
    /// The file's bytes, or nothing when it is missing or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);

    /// Writes beside the file and then renames, so that a crash or a full disk leaves the old file whole. Creates
    /// missing folders; only the user can read the file. On failure logs the reason as a warning and returns false.
    [[nodiscard]] static bool Write(const std::filesystem::path& path, std::string_view bytes);

    static bool Exists(const std::filesystem::path& path);
    static void DeleteIfExists(const std::filesystem::path& path);

    /// Renames a damaged file to the first free "<name>.damaged", "<name>.damaged2", ... and returns that path.
    static std::filesystem::path SetAside(const std::filesystem::path& path);
};

}  // namespace hb
