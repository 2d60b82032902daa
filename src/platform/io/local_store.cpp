/*
 * Keeps the preferences as one JSON object in memory and mirrors it to disk. Reads and changes
 * both go through Values(), which loads the file when the data folder's path is new to it. A
 * getter looks the key up and checks the kind, and for numbers the range, before converting. A
 * setter or a delete changes the object first, and then Save() rewrites the whole file.
 */
#include "platform/io/local_store.h"

#include <limits>

#include "platform/io/json.h"
#include "platform/io/local_files.h"
#include "platform/io/log.h"

namespace hb {
namespace {

std::filesystem::path StorePath() { return DataFolder::Path() / "preferences.json"; }

// Gives an object in each case, so that Set() and Erase() have members to work on. Damaged text
// was already set aside by ReadJson(); a file holding `[1]` parses, so it is set aside here.
Json ReadStore(const std::filesystem::path& path) {
    std::optional<Json> values = LocalFiles::ReadJson(path, "preferences file");
    if (!values) return Json::Object();
    if (values->IsObject()) return std::move(*values);
    Log::Warning("The preferences file holds no object; it was kept as {}", LocalFiles::SetAside(path).string());
    return Json::Object();
}

/// Read on first use, and again after the data folder has changed.
Json& Values() {
    static std::filesystem::path loadedFrom;
    static Json values;
    // The path starts empty and StorePath() ends in a file name, so the first call loads. A later
    // switch drops the old folder's values from memory.
    if (loadedFrom != StorePath()) {
        loadedFrom = StorePath();
        values = ReadStore(loadedFrom);
    }
    return values;
}

void Save() {
    // A failed write has been logged; the values stay in memory and go out with the next change.
    if (!LocalFiles::Write(StorePath(), Values().Dump()) && LocalStore::onSaveFailed) LocalStore::onSaveFailed();
}

const Json& Get(const std::string& key) {
    static const Json missing;
    const Json* found = Values().Find(key);
    return found ? *found : missing;
}

void Set(const std::string& key, Json value) {
    // An equal value causes no write.
    if (const Json* found = Values().Find(key); found && *found == value) return;
    Values().Set(key, std::move(value));
    Save();
}

template <class T>
bool Fits(const Json& number) {
    // Compared as double, so 3000000000 fails for int32_t instead of wrapping. The lower bound is
    // lowest(), because min() of float is the smallest positive normal value.
    const double value = number.AsDouble();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

}  // namespace

bool LocalStore::HasKey(const std::string& key) { return Values().Find(key) != nullptr; }

int32_t LocalStore::GetInt(const std::string& key, int32_t fallback) {
    const Json& value = Get(key);
    return value.IsInteger() && Fits<int32_t>(value) ? static_cast<int32_t>(value.AsInteger()) : fallback;
}

float LocalStore::GetFloat(const std::string& key, float fallback) {
    const Json& value = Get(key);
    return value.IsNumber() && Fits<float>(value) ? static_cast<float>(value.AsDouble()) : fallback;
}

std::string LocalStore::GetString(const std::string& key, const std::string& fallback) {
    const Json& value = Get(key);
    return value.IsString() ? value.AsString() : fallback;
}

void LocalStore::SetInt(const std::string& key, int32_t value) { Set(key, value); }
void LocalStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void LocalStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void LocalStore::DeleteKey(const std::string& key) {
    if (!HasKey(key)) return;
    Values().Erase(key);
    Save();
}

}  // namespace hb
