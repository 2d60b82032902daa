#include "app/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "core/settings.h"
#include "platform/io/local_files.h"
#include "platform/services/device.h"
#include "platform/text/text.h"

namespace hb {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;
constexpr size_t kMaxWebHosts = 3;
/// A settings file is a few lines; the parser of a much bigger one, or of deeply nested lists, takes minutes.
constexpr size_t kMaxSettingsBytes = 64 << 10;
constexpr int kMaxSettingsNesting = 2;

/// The deepest nesting of brackets outside quoted texts and comments. A list may go on over several lines.
int Nesting(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    char skipTo = 0;  // the end of a quoted text or a comment
    for (const char c : text) {
        if (skipTo != 0) {
            if (c == skipTo || c == '\n') skipTo = 0;
        } else if (c == '"' || c == '\'') {
            skipTo = c;
        } else if (c == '#') {
            skipTo = '\n';
        } else if (c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']') {
            depth = std::max(depth - 1, 0);
        }
    }
    return deepest;
}

/// The file is read here first, with the checks of every local file, so that the parser never meets a pipe, a
/// device or a huge file.
std::string CheckSettingsFile(const std::string& path) {
    const std::optional<std::string> text = LocalFiles::Read(path, kMaxSettingsBytes);
    if (!text) return "cannot be read: it must be a file of at most " + ToText(kMaxSettingsBytes / 1024) + " KB";
    if (Nesting(*text) > kMaxSettingsNesting) return "nests lists too deeply";
    return "";
}

std::string CheckUrl(const std::string& url) {
    const bool usable = url.empty() || url.starts_with("http://") || url.starts_with("https://");
    return usable ? "" : "must begin with http:// or https://";
}

std::string CheckSize(const std::string& size) {
    if (ParseWindowSize(size)) return "";
    return "must be like 540x960, with each side from " + ToText(kSmallestSide) + " to " + ToText(kLargestSide);
}

/// The name of a setting's value also says how it is checked.
void Declare(CLI::App& app, const settings::Declaration& setting) {
    CLI::Option* option = std::visit(
        [&](auto* value) { return app.add_option("--" + setting.name, *value, setting.help); }, setting.value);
    option->type_name(setting.valueName)->capture_default_str();
    if (setting.valueName == "PORT") option->check(CLI::Range(1, 65535).description(""));
    if (setting.valueName == "URL") option->check(CheckUrl);
    if (setting.valueName == "WxH") option->check(CheckSize);
}

}  // namespace

std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const WindowSize size{ParseNumber<int>(sides[0]).value_or(0), ParseNumber<int>(sides[1]).value_or(0)};
    const bool usable =
        std::min(size.width, size.height) >= kSmallestSide && std::max(size.width, size.height) <= kLargestSide;
    return usable ? std::optional(size) : std::nullopt;
}

std::optional<int> ReadOptions(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors) {
    CLI::App app("Hullbreak, a team tank-arena game.", "hullbreak");
    app.set_version_flag("--version", "Hullbreak " + Device::ApplicationVersion());
    app.set_config("--settings", "", "File of `name = \"value\"` lines; every option can stand in it")
        ->type_name("FILE")
        ->check(CheckSettingsFile);
    app.allow_config_extras(CLI::config_extras_mode::error);
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return "hullbreak: " + std::string(error.what()) + "\nUsage: hullbreak [OPTIONS]  (--help lists them)\n";
    });
    for (const settings::Declaration& setting : settings::declarations) Declare(app, setting);

    try {
        std::ranges::reverse(arguments);  // The parser takes them from the back.
        app.parse(arguments);
        if (settings::webHosts.value.size() > kMaxWebHosts) throw CLI::ValidationError("--web-host", "at most three");
    } catch (const CLI::ParseError& error) {
        return app.exit(error, out, errors);
    }
    return std::nullopt;
}

}  // namespace hb
