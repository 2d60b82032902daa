#include "platform/services/device.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <random>
#include <thread>

#include "platform/io/build_info.h"
#include "platform/io/local_files.h"
#include "platform/io/log.h"

namespace hb {
namespace {

constexpr size_t kIdentifierLength = 32;

/// Not drawn from the game's random source: that one can be seeded, and this names an account.
std::string NewIdentifier() {
    std::random_device source;
    std::string identifier;
    while (identifier.size() < kIdentifierLength) identifier += fmt::format("{:08x}", source());
    return identifier;
}

void OpenInBrowser(std::string url) {
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Warning("Cannot open {} with {}: {}", url, program, std::strerror(error));
        return;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::filesystem::path IdentifierPath() { return DataFolder::Path() / "device-id"; }

}  // namespace

std::string Device::UniqueIdentifier() {
    if (std::optional<std::string> stored = StoredIdentifier()) return std::move(*stored);
    std::string identifier = NewIdentifier();
    KeepIdentifier(identifier);
    return identifier;
}

std::optional<std::string> Device::StoredIdentifier() {
    std::optional<std::string> stored;
    LocalFiles::ReadOrSetAside(IdentifierPath(), "device id", [&](std::string_view bytes) {
        if (!IsIdentifier(std::string(bytes))) throw std::runtime_error("not an identifier");
        stored = bytes;
    });
    return stored;
}

bool Device::IsIdentifier(const std::string& text) {
    return text.size() == kIdentifierLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

void Device::KeepIdentifier(const std::string& identifier) {
    // Reading first sets a damaged file aside, which a folder in its place must be before a write can replace it.
    if (!IsIdentifier(identifier) || StoredIdentifier() == identifier) return;
    // A failed write has been logged, and the identifier still serves for this run.
    std::ignore = LocalFiles::Write(IdentifierPath(), identifier);
}

std::string Device::ApplicationVersion() { return BuildInfo::kVersion; }

void Device::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Error("Refusing to open \"{}\": not a web address", url);
    } else if (urlOpener) {
        urlOpener(url);
    } else {
        OpenInBrowser(url);
    }
}

}  // namespace hb
