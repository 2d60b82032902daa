#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <string_view>

namespace hb {

enum class LogLevel : std::uint8_t { Info, Warning, Error };

/// The local log. With arguments the text is a format string; a lone text is written as it stands. Thread-safe.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view line);

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                        const Rest&... rest) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    /// Logs the exception being handled as an error of the named step. Call it only inside a `catch`.
    static void CurrentException(std::string_view step);

    /// Lines below this level are kept off the terminal; sinks still get them.
    static void SetTerminalLevel(LogLevel level);
    /// Adds a further receiver of every line, and returns the id that removes it.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

/// Runs one step of the frame. An exception ends that step only: it is logged, and the result is false.
template <class Step>
bool RunGuarded(std::string_view name, Step&& step) {
    try {
        step();
        return true;
    } catch (...) {
        Log::CurrentException(name);
        return false;
    }
}

}  // namespace hb
