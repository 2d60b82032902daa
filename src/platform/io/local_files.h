#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hb {

class Json;

/// The folder that keeps this installation's files between runs.
class DataFolder {
public:
    /// "hullbreak" under the XDG data folder, until SetPath() chooses another.
    static const std::filesystem::path& Path();
    static void SetPath(std::filesystem::path folder);
};

/// Whole-file reads and writes for every local file. Every read goes through Read(), which trusts nothing of the file.
class LocalFiles {
public:
    /// Far more than any file of ours holds.
    static constexpr std::size_t kMaxBytes = 64 << 20;

    /// The file's bytes, or nothing when it is missing or cannot be read, is no regular file (a folder, a pipe, a
    /// device) or holds more than `limit` bytes. Never waits for a writer.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::size_t limit = kMaxBytes);

    /// Reads the file with Read() and hands its bytes to `use`, which throws on what it cannot use. A file that Read()
    /// refuses or that `use` throws on is set aside as damaged, with a warning that names `what`. True when `use` took
    /// the bytes; false when the file is missing or was set aside.
    static bool ReadOrSetAside(const std::filesystem::path& path, std::string_view what,
                               const std::function<void(std::string_view bytes)>& use);
    /// A JSON document, read as ReadOrSetAside() reads, and parsed with the nesting limit of every JSON text.
    static std::optional<Json> ReadJson(const std::filesystem::path& path, std::string_view what);

    /// Removes the "<name>.<pid>.tmp" files that writes killed half-way left in the folder and below it. Those of a
    /// client that is still running stay.
    static void RemoveLeftovers(const std::filesystem::path& folder);

    /// Writes beside the file and then renames, so that a crash or a full disk leaves the old file whole. Creates
    /// missing folders; only the user can read the file. On failure logs the reason as a warning and returns false.
    [[nodiscard]] static bool Write(const std::filesystem::path& path, std::string_view bytes);

    static bool Exists(const std::filesystem::path& path);
    static void DeleteIfExists(const std::filesystem::path& path);

    /// Renames a damaged file to the first free "<name>.damaged", "<name>.damaged2", ... and returns that path.
    static std::filesystem::path SetAside(const std::filesystem::path& path);
};

}  // namespace hb
