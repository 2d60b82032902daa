#pragma once

#include <functional>
#include <optional>
#include <string>

namespace hb {

/// What the game asks of the machine it runs on.
class Device {
public:
    /// A random identifier made once per data folder, so that two clients can share a machine: the stored one, or else
    /// a new one, which is stored.
    static std::string UniqueIdentifier();
    /// The identifier of the data folder's file; nothing when there is none. A damaged file is set aside.
    static std::optional<std::string> StoredIdentifier();
    /// Whether the text has the form of an identifier.
    static bool IsIdentifier(const std::string& text);
    /// Writes the identifier to the file unless the file already holds it, so that a damaged file is mended.
    static void KeepIdentifier(const std::string& identifier);

    /// The application's version, a decimal number such as "1.0".
    static std::string ApplicationVersion();

    /// Opens an http or https address in the user's browser. Any other address is refused with an error in the log.
    static void OpenUrl(const std::string& url);

    /// When set, receives the addresses in place of the browser.
    static inline std::function<void(const std::string& url)> urlOpener;
};

}  // namespace hb
