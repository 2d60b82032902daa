/*
 * Decides between a table's cached file and a request, and announces the table through
 * `FinishLight` once it can be used. `Load` ends in `OnLoaded` directly when the cache serves;
 * otherwise `Fetch` starts `Download`, whose reply reaches `OnLoaded` by way of `Accept`. A
 * failure sets no light, so waits on an unset light go on until a later fetch succeeds. `OnLoaded`
 * itself may first have other, stale tables fetched by `FinishAfter`.
 */
#include "core/tables/table_loader.h"

#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/login/login.h"
#include "core/web/web_request.h"
#include "platform/io/local_files.h"
#include "platform/io/local_store.h"

namespace hb {

std::filesystem::path TableLoader::PathName() const { return DataFolder::Path() / (typeName + ".dat"); }

void TableLoader::OnStart() { Load(VersionIn(Data::game)); }

void TableLoader::Load(int32_t cache) {
    if (LocalStore::HasKey(typeName)) {
        cached = LocalStore::GetInt(typeName, kUncached);
    } else {
        // `cached` starts at 0, so a wanted version of 0 would match even without a stored key.
        // With the file gone, `TryCache` fails and the table is fetched.
        DeleteIfExists();
    }
    if (cache >= 0 && cache == cached && TryCache()) {
        OnLoaded();
    } else {
        Fetch(cache);
    }
}

bool TableLoader::TryCache() {
    if (!LocalFiles::Exists(PathName())) {
        Debug::LogWarning("File not found " + PathName().string());
        return false;
    }
    bool usable = false;
    // The verdict of `ReadCache` leaves through `usable`, apart from the result of the file read,
    // so that a well-formed but useless table is logged as stale and not as corrupted.
    const auto use = [&](std::string_view bytes) { usable = ReadCache(bytes); };
    if (!LocalFiles::ReadOrSetAside(PathName(), "cached table", use)) {
        Debug::LogWarning("Data Corrupted " + PathName().string());
        return false;
    }
    if (!usable) Debug::LogWarning("Stale cache " + PathName().string());
    fromCache = usable;
    return usable;
}

void TableLoader::Fetch(int32_t cache) {
    lastFetchFailed = false;
    fromCache = false;
    Download(cache);
}

Task<> TableLoader::Download(int32_t cache) {
    const WebReply reply = co_await Post(WebRequest::ToGameApi("/" + typeName, HttpForm().Add("cache", cache)));
    // The loader may be destroyed during the request, and its members must not be touched after
    // that.
    if (!IsAlive()) co_return;
    if (reply.IsComplete()) {
        Accept(reply.text, cache);
    } else if (reply.IsTransportError() || reply.IsUnreadable()) {
        Fail(reply.error + " - GetJson @ " + typeName);
    } else {
        Fail("Error: GetJSON - TypeName: " + typeName + " - too many attempts");
    }
}

void TableLoader::Accept(const std::string& body, int32_t cache) {
    // "[]" is how the server says that it has nothing to add.
    if (body != "[]") {
        try {
            ReadReply(body);
        } catch (const std::exception& error) {
            Fail(error.what() + (" - GetJson @ " + typeName));
            return;
        }
        // Saved only after a successful read. A "[]" reply skips this and leaves the stored
        // version as it was.
        SaveTable(cache);
    }
    OnLoaded();
}

void TableLoader::Fail(const std::string& message) {
    Debug::LogError(message);
    lastFetchFailed = true;
    // The note keeps signing in again, and each accepted games reply retries the table.
    Login::ShowOfflineNote();
}

void TableLoader::OnLoaded() {
    ready = true;
    lastFetchFailed = false;
    OnReady();
    // From here `IsReady` is already true, although the light may be set only later, by
    // `FinishAfter`.
    if (std::vector<Ref<TableLoader>> stale = StaleTables(); !stale.empty()) {
        FinishAfter(std::move(stale));
        return;
    }
    FinishLight.Set(Ref<JSONComponent>(this));
}

Task<> TableLoader::FinishAfter(std::vector<Ref<TableLoader>> stale) {
    // Fetching clears FromCache(), so each table is fetched once at most, and this ends.
    while (!stale.empty()) {
        for (const Ref<TableLoader>& table : stale) {
            Debug::LogWarning("Stale cache " + table->PathName().string() + ": it lacks rows of " + typeName);
            table->FinishLight.ReUse();
            table->Fetch(table->VersionIn(Data::game));
        }
        // Every fetch of the round has been started before the first wait, so the requests
        // overlap.
        for (const Ref<TableLoader>& table : stale) {
            co_await table->FinishLight.Signal();
            if (!IsAlive()) co_return;
        }
        // Asked again because new rows can show a new gap: a tank that has just arrived may name a
        // skin that the cached skins lack.
        stale = StaleTables();
    }
    FinishLight.Set(Ref<JSONComponent>(this));
}

void TableLoader::Refresh(int32_t cache) {
    // Start-up may still be waiting for a table that has never arrived: its reply sets the light.
    if (!ready) {
        Fetch(cache);
        return;
    }
    // Without re-arming, the `Set` below would count as late on a completed light. That `Set` does
    // not wait for the reply, so waits pass with the old table.
    FinishLight.ReUse();
    Fetch(cache);
    FinishLight.Set(Ref<JSONComponent>(this));
}

void TableLoader::RetryIfFailed() {
    if (lastFetchFailed) Fetch(VersionIn(Data::game));
}

void TableLoader::SaveTable(int32_t cache) {
    if (cache < 0) return;
    if (!LocalFiles::Write(PathName(), WriteCache())) {
        Debug::LogError("GetJson - Serialize (saving) failed: " + typeName);
        return;
    }
    // The version is stored after the file, so a failed write cannot pair a new version with old
    // contents.
    LocalStore::SetInt(typeName, cache);
    cached = cache;
}

void TableLoader::ClearCache() {
    if (!LocalStore::HasKey(typeName)) return;
    LocalStore::DeleteKey(typeName);
    Debug::LogWarning("Cleared cache " + typeName);
}

void TableLoader::DeleteIfExists() { LocalFiles::DeleteIfExists(PathName()); }

}  // namespace hb
