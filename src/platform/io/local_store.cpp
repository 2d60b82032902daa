#include "platform/io/local_store.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/io/local_files.h"
#include "platform/io/log.h"

namespace hb {
namespace {

using Document = nlohmann::ordered_json;

std::filesystem::path StorePath() { return DataFolder::Path() / "preferences.json"; }

Document ReadStore(const std::filesystem::path& path) {
    if (!LocalFiles::Exists(path)) return Document::object();
    Document values = Document::parse(LocalFiles::Read(path).value_or(""), nullptr, false);
    if (values.is_object()) return values;
    Log::Warning("The preferences are damaged; the file was kept as {}", LocalFiles::SetAside(path).string());
    return Document::object();
}

/// Read on first use, and again after the data folder has changed.
Document& Values() {
    static std::filesystem::path loadedFrom;
    static Document values;
    if (loadedFrom != StorePath()) {
        loadedFrom = StorePath();
        values = ReadStore(loadedFrom);
    }
    return values;
}

void Save() {
    // A failed write has been logged; the values stay in memory and go out with the next change.
    std::ignore = LocalFiles::Write(StorePath(), Values().dump(2, ' ', false, Document::error_handler_t::replace));
}

const Document& Get(const std::string& key) {
    static const Document missing;
    const auto found = Values().find(key);
    return found == Values().end() ? missing : *found;
}

void Set(const std::string& key, Document value) {
    if (Get(key) == value) return;
    Values()[key] = std::move(value);
    Save();
}

template <class T>
bool Fits(const Document& number) {
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

}  // namespace

bool LocalStore::HasKey(const std::string& key) { return Values().contains(key); }

int32_t LocalStore::GetInt(const std::string& key, int32_t fallback) {
    const Document& value = Get(key);
    return value.is_number_integer() && Fits<int32_t>(value) ? value.get<int32_t>() : fallback;
}

float LocalStore::GetFloat(const std::string& key, float fallback) {
    const Document& value = Get(key);
    return value.is_number() && Fits<float>(value) ? value.get<float>() : fallback;
}

std::string LocalStore::GetString(const std::string& key, const std::string& fallback) {
    const Document& value = Get(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

void LocalStore::SetInt(const std::string& key, int32_t value) { Set(key, value); }
void LocalStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void LocalStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void LocalStore::DeleteKey(const std::string& key) {
    if (Values().erase(key) > 0) Save();
}

}  // namespace hb
