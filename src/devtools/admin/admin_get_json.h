#pragma once

#include <string>
#include <string_view>

#include "core/tables/json_component.h"
#include "platform/async/task.h"

namespace hb {

/// The part of the administrator's table loaders that does not depend on the table.
///
/// A loader downloads its table, without any cache, each time its object is activated. It always sets its
/// `FinishLight` in the end, so that nobody waits for ever: `Failed()` tells a given-up or unreadable table, which
/// keeps what it held before.
class AdminTableLoader : public JSONComponent {
public:
    static constexpr int kMaxSends = 17;
    static constexpr int kStepMs = 123;

    /// The path on the administrator web API.
    virtual const std::string& TypeName() const = 0;
    bool Failed() const { return failed; }
    bool IsReady() const { return ready; }

    /// Starts a download with attempt 1. The arguments are the game loader's and are ignored.
    void Load(int cache = -1, bool refresh = false);
    /// Re-arms the ready signal without downloading.
    void Refresh(int cache = -1);

    void OnEnable() override { Load(); }

protected:
    /// Runs once the table has been received, before the ready signal is set.
    virtual void OnReady() {}

private:
    /// Throws when the text does not fit the table; the table stays as it was.
    virtual void ReadReply(std::string_view json) = 0;

    Task<> Get();
    void Finish(bool succeeded);

    uint32_t ticket = 0;
    bool failed = false;
    bool ready = false;
};

/// The administrator's loader of the table of type T, and the home of that table in the administrator scene. The
/// table is empty until the first download succeeds.
template <class T>
class AdminGetJSON : public AdminTableLoader {
public:
    static inline Ref<AdminGetJSON> instance;
    static inline T data{};
    static inline std::string typeName;

    /// The name derived from the record type: `DataLevelTank` gives "levelTanks".
    static std::string DerivedTypeName();

    const std::string& TypeName() const override { return typeName; }
    void OnCreate() override;

protected:
    /// The path that the loader class sets when it is first activated; empty keeps the derived one.
    explicit AdminGetJSON(std::string path = {}) : path(std::move(path)) {}

private:
    void ReadReply(std::string_view json) override;

    std::string path;
};

}  // namespace hb
