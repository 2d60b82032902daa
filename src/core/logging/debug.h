#pragma once

#include <string>
#include <string_view>

#include "platform/async/event.h"
#include "platform/io/log.h"

namespace hb {
namespace QuillmoorDebug {

/// The logging facade. Errors, and by default warnings, are posted to the developers' debug endpoint instead of being
/// written to the local log. The caller never waits and never learns of a failure.
class Debug {
public:
    /// The endpoint's base address. While it is empty, what would be posted goes to the local log.
    static inline std::string auditorUrl;
    static inline bool debugLogToNet = false;
    static inline bool debugWarningToNet = true;

    /// Raised with the level and the text of every message that is posted.
    static inline Event<LogLevel, std::string_view> OnSend;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    /// Stops in the debugger.
    static void Break();

    /// Milliseconds from 1970 to the device's local clock time, with 15 significant digits.
    static std::string GetDatetimeMilisecondsJS();

private:
    static void Send(std::string_view message, LogLevel level);
};

}  // namespace QuillmoorDebug

using QuillmoorDebug::Debug;

}  // namespace hb
