#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/data_game.h"
#include "core/tables/json_component.h"
#include "platform/async/task.h"

namespace hb {

/// Brings one table from the local cache or the web API when it starts. GetJSON adds the table's type.
class TableLoader : public JSONComponent {
public:
    /// The version of the player's own tables, which are never read from the cache.
    static constexpr int32_t kUncached = -1;
    /// The field of the game record that holds a table's version.
    using VersionField = int32_t DataGame::*;

    /// The path of the table's request, the key of its stored version and the name of its cache file.
    const std::string& TableName() const { return typeName; }
    std::filesystem::path PathName() const;
    int32_t VersionIn(const DataGame& game) const { return versionField ? game.*versionField : kUncached; }
    bool IsReady() const { return ready; }
    /// Whether the table in memory was read from the local cache, and not fetched in this run.
    bool FromCache() const { return fromCache; }

    /// Reads the cached copy when it has this version, and fetches the table otherwise.
    void Load(int32_t cache);
    void Fetch(int32_t cache);
    /// Fetches a new version. Nobody waits for it: the old table serves until the reply replaces it.
    void Refresh(int32_t cache);
    /// Fetches the table again if its last fetch ended without data.
    void RetryIfFailed();
    /// Takes the body of a reply to the fetch of this version: reads it and saves it to the cache, or keeps the table
    /// as it was when the body is "[]" or cannot be read.
    void Accept(const std::string& body, int32_t cache);

    /// Forgets the stored version; the next Load() deletes the file.
    void ClearCache();
    void DeleteIfExists();

protected:
    TableLoader(std::string typeName, VersionField versionField)
        : typeName(std::move(typeName)), versionField(versionField) {}

    void OnStart() override;
    /// Runs when the table is ready, before FinishLight is set.
    virtual void OnReady() {}
    /// Cached tables that lack what this table's rows need. Each is fetched once more before this table is ready.
    virtual std::vector<Ref<TableLoader>> StaleTables() const { return {}; }
    void SaveTable(int32_t cache);

private:
    /// Both readers throw, leaving the table as it was, when the input does not fit it. ReadCache() is false, and
    /// leaves the table too, when the cached table is well formed but of no use.
    virtual void ReadReply(std::string_view json) = 0;
    virtual bool ReadCache(std::string_view bytes) = 0;
    virtual std::string WriteCache() const = 0;

    bool TryCache();
    Task<> Download(int32_t cache);
    void Fail(const std::string& message);
    void OnLoaded();
    Task<> FinishAfter(std::vector<Ref<TableLoader>> stale);

    std::string typeName;
    VersionField versionField;
    int32_t cached = 0;
    bool ready = false;
    bool fromCache = false;
    bool lastFetchFailed = false;
};

}  // namespace hb
