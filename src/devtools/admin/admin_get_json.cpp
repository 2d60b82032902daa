#include "devtools/admin/admin_get_json.h"

#include <cctype>

#include "core/logging/debug.h"
#include "core/web/web_request.h"
#include "devtools/admin/admin_login.h"
#include "devtools/admin/admin_tables.h"
#include "platform/io/log.h"
#include "platform/io/records.h"
#include "platform/text/type_name.h"

namespace hb {

void AdminTableLoader::Load(int /*cache*/, bool /*refresh*/) {
    ++ticket;
    failed = false;
    ready = false;
    FinishLight.ReUse();
    Get();
}

void AdminTableLoader::Refresh(int /*cache*/) { FinishLight.ReUse(); }

Task<> AdminTableLoader::Get() {
    const uint32_t mine = ticket;
    const std::string name = TypeName();
    WebRequest request{.url = [name] { return AdminLogin::url + (name.starts_with('/') ? "" : "/") + name; },
                       .authorization = AdminLogin::authorization,
                       .schedule = {.stepMs = kStepMs, .maxSends = kMaxSends, .firstWaitSteps = 1}};
    request.form.Add("cache", "-1");
    request.resendAfterError = [name](const std::string& error) { Debug::LogError(error + " - GetJson @ " + name); };
    request.onResend = [name](int attempt) {
        Debug::LogWarning("GetJSON / content-length - TypeName: " + name + " - attempt: " + std::to_string(attempt));
    };
    const WebReply reply = co_await Post(std::move(request));
    if (!IsAlive() || ticket != mine) co_return;

    if (reply.IsUnreadable()) {
        Debug::LogError("GetJson @ " + name + " - unreadable reply: " + reply.error);
        co_return Finish(false);
    }
    if (!reply.IsComplete()) {
        // The last run waits as each run before it did, then gives up.
        co_await Delay(kStepMs * kMaxSends);
        if (!IsAlive() || ticket != mine) co_return;
        Debug::LogWarning("GetJSON / content-length - TypeName: " + name + " - attempt: " + std::to_string(kMaxSends));
        co_return Finish(false);
    }
    if (reply.text != "[]") {
        try {
            ReadReply(reply.text);
        } catch (const std::exception& error) {
            Debug::LogError("GetJson @ " + name + " - unreadable reply: " + error.what());
            co_return Finish(false);
        }
    }
    Finish(true);
}

void AdminTableLoader::Finish(bool succeeded) {
    failed = !succeeded;
    ready = succeeded;
    if (succeeded) OnReady();
    FinishLight.Set(this);
}

template <class T>
std::string AdminGetJSON<T>::DerivedTypeName() {
    std::string name = NameOfType(typeid(typename T::value_type));
    for (size_t at = name.find("Data"); at != std::string::npos; at = name.find("Data")) name.erase(at, 4);
    name += "s";
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

template <class T>
void AdminGetJSON<T>::OnCreate() {
    instance = this;
    typeName = path.empty() ? DerivedTypeName() : path;
}

template <class T>
void AdminGetJSON<T>::ReadReply(std::string_view json) {
    data = ReadJson<T>(Json::Parse(json));
}

template class AdminGetJSON<std::vector<DataAbility>>;
template class AdminGetJSON<std::vector<DataArena>>;
template class AdminGetJSON<std::vector<DataCard>>;
template class AdminGetJSON<std::vector<DataLevelCard>>;
template class AdminGetJSON<std::vector<DataLevelPlayer>>;
template class AdminGetJSON<std::vector<DataLevelTank>>;
template class AdminGetJSON<std::vector<DataPalette>>;
template class AdminGetJSON<std::vector<DataPrefab>>;
template class AdminGetJSON<std::vector<DataShop>>;
template class AdminGetJSON<std::vector<DataSkin>>;
template class AdminGetJSON<std::vector<DataSubAbility>>;
template class AdminGetJSON<std::vector<DataTank>>;

}  // namespace hb
