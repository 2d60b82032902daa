#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

struct WindowSize {
    int width = 0;
    int height = 0;
};

/// Reads "540x960"; nothing when the text is no usable size.
std::optional<WindowSize> ParseWindowSize(std::string_view text);

/// Fills the settings of core/settings.h from the arguments and from the settings file they name; the arguments win.
/// Gives an exit code when the program is to end instead of starting: after the help, the version or a mistake.
std::optional<int> ReadOptions(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors);

}  // namespace hb
