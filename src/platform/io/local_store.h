#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace hb {

/// The small key-value store of preferences and cache versions: "preferences.json" in the data folder.
/// Every change is saved at once. A damaged file is set aside, and the store starts empty.
class LocalStore {
public:
    /// Told when a change could not be saved: it lasts only until the client quits, unless a later save succeeds.
    static inline std::function<void()> onSaveFailed;

    static bool HasKey(const std::string& key);

    /// The getters give the fallback for a missing key and for a value of another type.
    static int32_t GetInt(const std::string& key, int32_t fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");

    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
};

}  // namespace hb
