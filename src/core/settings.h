#pragma once

#include <string>
#include <variant>
#include <vector>

/// Everything a player or a script can set when starting the client. Each line below is the whole declaration of one
/// setting: its name on the command line and in a settings file, its default and its help. Addresses default to the
/// stand-in.
namespace hb::settings {

/// How the command line finds a setting.
struct Declaration {
    std::string name;
    std::string valueName;
    std::string help;
    std::variant<int*, std::string*, std::vector<std::string>*> value;
};

inline std::vector<Declaration> declarations;

template <class T>
struct Setting {
    Setting(const char* name, const char* valueName, T byDefault, const char* help) : value(std::move(byDefault)) {
        declarations.push_back({name, valueName, help, &value});
    }
    Setting(const Setting&) = delete;

    T value;
};

using Text = Setting<std::string>;
using Texts = Setting<std::vector<std::string>>;
using Port = Setting<int>;

inline Text dataDir{"data-dir", "DIR", "",
                    "Folder for the cache and the preferences (default: in the XDG data folder)"};
inline Text size{"size", "WxH", "540x960", "Window size in pixels"};
inline Text scene{"scene", "NAME", "Main", "Scene to start with"};
inline Texts webHosts{"web-host", "URL", {"http://127.0.0.1"}, "Sign-in host, with scheme and no port; up to three"};
inline Port webPort{"web-port", "PORT", 2214, "Sign-in port on every host"};
inline Text debugUrl{"debug-url", "URL", "http://127.0.0.1:2225", "Receives warnings and errors; empty logs them here"};
inline Text adminHost{"admin-host", "URL", "http://127.0.0.1", "Administrator API host, with scheme and no port"};
inline Port adminPort{"admin-port", "PORT", 2222, "Administrator API port"};
inline Text storeUrl{"store-url", "URL", "http://127.0.0.1:2214/store?id=hullbreak",
                     "The game's page in the app store"};
inline Text adsGameId{"ads-game-id", "ID", "hullbreak-rewarded",
                      "The game's id at the ads network; empty turns ads off"};
inline Text adsRewardUrl{"ads-reward-url", "URL", "",
                         "Where the ads network reports a watched ad (default: /adWatched on the first sign-in host)"};
inline Text servicesAccount{"services-account", "NAME", "", "Sign in to the game services as this player"};

}  // namespace hb::settings
