// The files of the data folder and the settings file, which a crash, a full disk or a hand may have damaged:
//
// - the preferences: whatever the file holds, the store starts (empty when it cannot be read), keeps what it is told,
//   and writes a file that it reads back;
// - the device id: whatever the file holds, the game gets an identity of 32 hexadecimal digits, the same one again on
//   the next start, and a stored identity that is sound is kept;
// - the `--settings` file: it is taken or refused with a message, and a taken one leaves every port in 1-65535 and
//   every address a web address.
//
// The first byte picks the file; the rest is what it holds. HULLBREAK_FUZZ_SEEDS=<folder> writes the seeds and stops.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/options.h"
#include "core/settings.h"
#include "platform/io/local_files.h"
#include "platform/io/local_store.h"
#include "platform/io/log.h"
#include "platform/services/device.h"
#include "platform/text/text.h"
#include "tests/fuzz/require.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_environment.h"

namespace hb {
namespace {

/// Each input gets an empty data folder; the store reads its file again when the folder changes.
struct Folders {
    TempDataFolder root;
    int count = 0;

    std::filesystem::path Next() {
        std::filesystem::remove_all(root.path / ToText(count));
        const std::filesystem::path folder = root.path / ToText(++count);
        std::filesystem::create_directories(folder);
        DataFolder::SetPath(folder);
        return folder;
    }
};
Folders* folders = nullptr;

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Preferences(std::string_view bytes) {
    const std::filesystem::path folder = folders->Next();
    WriteFile(folder / "preferences.json", bytes);
    std::ignore = LocalStore::GetInt("tanks");
    std::ignore = LocalStore::GetFloat("volume");
    std::ignore = LocalStore::GetString("name");
    LocalStore::SetInt("fuzz-int", -7);
    LocalStore::SetString("fuzz-text", "é\"\\");
    LocalStore::SetFloat("fuzz-float", 0.25F);
    Require(LocalStore::GetInt("fuzz-int") == -7 && LocalStore::GetString("fuzz-text") == "é\"\\" &&
                LocalStore::GetFloat("fuzz-float") == 0.25F,
            "the store keeps what it is told");

    // The file that the store wrote, read by a fresh start.
    const std::optional<std::string> written = LocalFiles::Read(folder / "preferences.json");
    Require(written.has_value(), "the store writes its file");
    WriteFile(folders->Next() / "preferences.json", *written);
    Require(LocalStore::GetInt("fuzz-int") == -7 && LocalStore::GetString("fuzz-text") == "é\"\\" &&
                LocalStore::GetFloat("fuzz-float") == 0.25F,
            "the preferences that the store wrote read back");
}

bool IsIdentifier(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

void DeviceId(std::string_view bytes) {
    WriteFile(folders->Next() / "device-id", bytes);
    const std::string identity = Device::UniqueIdentifier();
    Require(IsIdentifier(identity), "the device's identity is 32 hexadecimal digits");
    if (IsIdentifier(std::string(bytes))) Require(identity == bytes, "a sound stored identity is kept");
    Require(Device::UniqueIdentifier() == identity, "the next start has the same identity");
}

/// The settings as the program starts with them.
struct Defaults {
    std::vector<std::variant<int, std::string, std::vector<std::string>>> values;

    Defaults() {
        for (const settings::Declaration& setting : settings::declarations) {
            values.push_back(
                std::visit([](auto* value) { return decltype(values)::value_type(*value); }, setting.value));
        }
    }
    void Restore() const {
        for (size_t at = 0; at < values.size(); ++at) {
            std::visit([&](auto* value) { *value = std::get<std::decay_t<decltype(*value)>>(values[at]); },
                       settings::declarations[at].value);
        }
    }
};
Defaults* defaults = nullptr;

bool IsWebAddress(const std::string& url) {
    return url.empty() || url.starts_with("http://") || url.starts_with("https://");
}

void SettingsFile(std::string_view bytes) {
    const std::filesystem::path file = folders->Next() / "settings.toml";
    WriteFile(file, bytes);
    defaults->Restore();
    std::ostringstream out;
    std::ostringstream errors;
    if (ReadOptions({"--settings", file.string()}, out, errors)) {
        Require(!errors.str().empty() || !out.str().empty(), "a refused settings file says why");
        return;
    }
    for (const settings::Declaration& setting : settings::declarations) {
        if (setting.valueName == "PORT") {
            const int port = *std::get<int*>(setting.value);
            Require(port >= 1 && port <= 65535, "a taken settings file leaves every port in 1-65535");
        } else if (setting.valueName == "URL" && std::holds_alternative<std::string*>(setting.value)) {
            Require(IsWebAddress(*std::get<std::string*>(setting.value)), "a taken address is a web address");
        } else if (setting.valueName == "URL") {
            for (const std::string& url : *std::get<std::vector<std::string>*>(setting.value)) {
                Require(IsWebAddress(url), "a taken address is a web address");
            }
        }
    }
}

constexpr Reader kReaders[] = {Preferences, DeviceId, SettingsFile};

void WriteSeeds(const std::filesystem::path& folder) {
    WriteSeed(folder, "preferences", 0, R"({"tanks": 3, "volume": 0.5, "name": "Ann", "myCards": 12})");
    WriteSeed(folder, "preferences-cut-short", 0, R"({"tanks": 3, "vol)");
    WriteSeed(folder, "device-id", 1, "0123456789abcdef0123456789abcdef");
    WriteSeed(folder, "device-id-damaged", 1, "0123456789ABCDEF\n");
    WriteSeed(folder, "settings", 2, "web-port = 443\nweb-host = [\"https://a.example\", \"https://b.example\"]\n");
    WriteSeed(folder, "settings-bad-port", 2, "web-port = 70000\ndebug-url = \"\"\n");
    WriteSeed(folder, "settings-bad-address", 2, "admin-host = \"ftp://x\"\n[section]\nsize = \"540x960\"\n");
}

}  // namespace
}  // namespace hb

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    hb::PrepareTestEnvironment();
    hb::Log::SetTerminalLevel(hb::LogLevel::Error);
    hb::folders = new hb::Folders;
    hb::defaults = new hb::Defaults;
    std::atexit([] { std::filesystem::remove_all(hb::folders->root.path); });
    hb::WriteSeedsIfAsked(hb::WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hb::ToReaderPickedByFirstByte(hb::kReaders, data, size);
    return 0;
}
