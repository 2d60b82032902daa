#pragma once

#include "core/tables/table_loader.h"

namespace hb {

/// The loader of the table of type T, and the home of that table for the whole run.
/// Its members are compiled once, in tables.cpp, for the tables of tables.h.
template <class T>
class GetJSON : public TableLoader {
public:
    static inline Ref<GetJSON> instance;
    /// Empty until the table has been loaded. A refresh replaces it, so keep ids or copies, not pointers to rows.
    static inline T data{};

    static bool IsLoaded() { return instance && instance->IsReady(); }

    /// Writes the table to the local cache under this version.
    static void Save(int32_t cache) {
        if (instance) instance->SaveTable(cache);
    }

protected:
    explicit GetJSON(std::string typeName, VersionField versionField = nullptr)
        : TableLoader(std::move(typeName), versionField) {}

    void OnCreate() override { instance = this; }

private:
    void ReadReply(std::string_view json) override;
    bool ReadCache(std::string_view bytes) override;
    std::string WriteCache() const override;
};

}  // namespace hb
