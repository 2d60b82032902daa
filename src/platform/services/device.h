#pragma once

#include <functional>
#include <string>

namespace hb {

/// What the game asks of the machine it runs on.
class Device {
public:
    /// A random identifier made once per data folder, so that two clients can share a machine.
    static std::string UniqueIdentifier();

    /// The application's version, a decimal number such as "1.0".
    static std::string ApplicationVersion();

    /// Opens an http or https address in the user's browser. Any other address is refused with an error in the log.
    static void OpenUrl(const std::string& url);

    /// When set, receives the addresses in place of the browser.
    static inline std::function<void(const std::string& url)> urlOpener;
};

}  // namespace hb
