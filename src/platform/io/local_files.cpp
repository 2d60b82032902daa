#include "platform/io/local_files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include "platform/io/json.h"
#include "platform/io/log.h"

namespace hb {
namespace {

namespace fs = std::filesystem;

fs::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "hullbreak";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/hullbreak";
    return "hullbreak-data";
}

fs::path& CurrentDataFolder() {
    static fs::path folder = DefaultDataFolder();
    return folder;
}

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return fdatasync(file) == 0 ? std::error_code() : LastError();
}

/// Makes a rename outlast a power cut. The new file is already in place, so a folder that cannot be synced (some file
/// systems refuse) costs only that, and is not a failed write.
void SyncFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

/// The process runs this same program, so it may be a client writing into the folder. One whose program cannot be
/// told (another user's) counts as one; a process id that a killed client left may since have gone to any other, and
/// a killed client that is not yet reaped has no program left.
bool RunsThisProgram(pid_t process) {
    if (kill(process, 0) != 0 && errno != EPERM) return false;
    std::error_code error;
    const fs::path program = fs::read_symlink(fmt::format("/proc/{}/exe", process), error);
    if (error) return error == std::errc::permission_denied;
    return program == fs::read_symlink("/proc/self/exe", error) || error;
}

std::error_code WriteAndRename(const fs::path& aside, const fs::path& path, std::string_view bytes) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return error;
    const int file = open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return LastError();
    error = WriteAll(file, bytes);
    if (close(file) != 0 && !error) error = LastError();
    if (!error) fs::rename(aside, path, error);
    if (!error) SyncFolder(path.has_parent_path() ? path.parent_path() : fs::path("."));
    return error;
}

}  // namespace

const fs::path& DataFolder::Path() { return CurrentDataFolder(); }
void DataFolder::SetPath(fs::path folder) { CurrentDataFolder() = std::move(folder); }

std::optional<std::string> LocalFiles::Read(const fs::path& path, std::size_t limit) {
    // Without O_NONBLOCK opening a pipe would wait for a writer that never comes.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    struct stat status{};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || static_cast<uintmax_t>(status.st_size) > limit) {
        close(file);
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 16384> block;
    ssize_t count = 0;
    // The size is checked again as the bytes come, since the file may grow while it is read.
    while (bytes.size() <= limit && (count = read(file, block.data(), block.size())) != 0) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        bytes.append(block.data(), static_cast<size_t>(count));
    }
    close(file);
    if (count < 0 || bytes.size() > limit) return std::nullopt;
    return bytes;
}

bool LocalFiles::ReadOrSetAside(const fs::path& path, std::string_view what,
                                const std::function<void(std::string_view bytes)>& use) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error)) || error) return false;
    std::string problem = "it cannot be read, is no file or is too big";
    if (const std::optional<std::string> bytes = Read(path)) {
        try {
            use(*bytes);
            return true;
        } catch (const std::exception& refused) {
            problem = refused.what();
        }
    }
    Log::Warning("The {} is damaged ({}); it was kept as {}", what, problem, SetAside(path).string());
    return false;
}

std::optional<Json> LocalFiles::ReadJson(const fs::path& path, std::string_view what) {
    std::optional<Json> document;
    ReadOrSetAside(path, what, [&](std::string_view bytes) { document = Json::Parse(bytes); });
    return document;
}

void LocalFiles::RemoveLeftovers(const fs::path& folder) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.ends_with(".tmp") || !entry->is_regular_file(error)) continue;
        const std::string_view stem = std::string_view(name).substr(0, name.size() - 4);
        const size_t dot = stem.rfind('.');
        if (dot == std::string_view::npos || dot + 1 == stem.size()) continue;
        const std::string_view digits = stem.substr(dot + 1);
        if (digits.find_first_not_of("0123456789") != std::string_view::npos || digits.size() > 9) continue;
        const pid_t writer = static_cast<pid_t>(std::stol(std::string(digits)));
        // Another client that shares the folder may be writing it now.
        if (writer > 1 && writer != getpid() && RunsThisProgram(writer)) continue;
        DeleteIfExists(entry->path());
    }
}

bool LocalFiles::Write(const fs::path& path, std::string_view bytes) {
    // The process id keeps two clients that share a folder out of each other's half-written file.
    const fs::path aside = fmt::format("{}.{}.tmp", path.string(), getpid());
    const std::error_code error = WriteAndRename(aside, path, bytes);
    if (!error) return true;
    DeleteIfExists(aside);
    Log::Warning("Cannot write {}: {}", path.string(), error.message());
    return false;
}

bool LocalFiles::Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

void LocalFiles::DeleteIfExists(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

fs::path LocalFiles::SetAside(const fs::path& path) {
    fs::path target = path.string() + ".damaged";
    for (int number = 2; Exists(target); ++number) target = fmt::format("{}.damaged{}", path.string(), number);
    std::error_code ignored;
    fs::rename(path, target, ignored);
    return target;
}

}  // namespace hb
