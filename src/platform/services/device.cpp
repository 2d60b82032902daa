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

bool IsIdentifier(const std::string& text) {
    return text.size() == kIdentifierLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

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

}  // namespace

std::string Device::UniqueIdentifier() {
    const std::filesystem::path path = DataFolder::Path() / "device-id";
    if (LocalFiles::Exists(path)) {
        if (std::string stored = LocalFiles::Read(path).value_or(""); IsIdentifier(stored)) return stored;
        Log::Warning("The device id is damaged; it was kept as {}", LocalFiles::SetAside(path).string());
    }
    std::string identifier = NewIdentifier();
    // A failed write has been logged, and the identifier still serves for this run.
    std::ignore = LocalFiles::Write(path, identifier);
    return identifier;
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
