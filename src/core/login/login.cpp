#include "core/login/login.h"

#include <fmt/format.h>

#include "backend/coordinator/game_coordinator.h"
#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/login/login_services.h"
#include "core/login/login_visuals.h"
#include "core/login/ntt.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/page_message_box.h"
#include "core/tables/json_component.h"
#include "core/web/web_request.h"
#include "game/game_x.h"
#include "game/match/game_manager.h"
#include "lounge/settings/page_my_settings.h"
#include "platform/io/local_store.h"
#include "platform/io/records.h"
#include "platform/io/tcp_socket.h"
#include "platform/scene/bindings.h"
#include "platform/services/analytics.h"
#include "platform/services/device.h"
#include "platform/text/text.h"

namespace hb {
namespace {

using AuthService::Provider;

constexpr const char* kDeviceIdKey = "UniqueDeviceID";
constexpr std::string_view kDeviceIdPrefix = "KVO-";

/// The reader's own error quotes the text it stumbled over, which here may be the password.
std::optional<DataUser> ReadUser(const std::string& body) {
    try {
        return ReadJson<DataUser>(Json::Parse(body));
    } catch (const std::exception&) {
        Debug::LogError("Login.DoLogin - the reply is not a user record");
        return std::nullopt;
    }
}

}  // namespace

void Login::Describe(Bindings& bind) { HB_FIELDS(bind, IO, networkManager); }

void Login::OnCreate() {
    Instance = this;
    // With it stay the table loaders and the network daemon, which sit below the same root.
    object->Root()->KeepAcrossLoads();
    PageMySettings::Set();
}

void Login::OnStart() { StartUp(); }

Task<> Login::StartUp() {
    if (LocalStore::HasKey("OnBoardingCompleted1666")) GameManager::onBoardingCompleted = true;
    Analytics::SetManualSessionHandling(true);
    Analytics::Initialize();

    co_await CanvasManager::loadingLight.Signal();
    if (!IsAlive()) co_return;
    LoginVisuals::Begin(IO->GetComponents<JSONComponent>().size());
    LoginVisuals::AddLoadingProgress("Initializing system");

    LoginServices::Profile(Provider::QUILLMOOR) = {.FieldName = "device_id", .UserID = GetUniqueDeviceID()};
    LoginServices::Provider = Provider::QUILLMOOR;
    LoginServices::Init();
    NTT::MarkStart();
    GameCoordinator::Create();

    if (host.empty()) {
        Debug::LogError("No ARCHs found");
    } else {
        SignInToCurrentHost();
    }
    initialized = true;
}

std::string Login::GetUniqueDeviceID() {
    // The identity is kept twice, in the preferences and in the device's own file, and each copy mends the other: no
    // single damage, nor two at different starts, makes the player a new account.
    const std::string stored = LocalStore::GetString(kDeviceIdKey);
    const bool whole =
        stored.starts_with(kDeviceIdPrefix) && Device::IsIdentifier(stored.substr(kDeviceIdPrefix.size()));
    if (whole) {
        Device::KeepIdentifier(stored.substr(kDeviceIdPrefix.size()));
        return stored;
    }
    // A text of another form may come from an earlier client; it still names the player when the file has nothing.
    const std::optional<std::string> kept = Device::StoredIdentifier();
    if (!kept && !stored.empty()) return stored;
    std::string id = std::string(kDeviceIdPrefix) + (kept ? *kept : Device::UniqueIdentifier());
    LocalStore::SetString(kDeviceIdKey, id);
    return id;
}

void Login::SignInToCurrentHost() {
    archUrl = fmt::format("{}:{}", host.at(hostIndex), port);
    DoLogin(false, true);
}

void Login::SetNextHost() {
    if (++hostIndex < host.size()) {
        SignInToCurrentHost();
    } else {
        Debug::LogError("No Host: " + archUrl);
        RetryLaterAtStart();
    }
}

void Login::RetryLaterAtStart() {
    if (!loadersStarted) ShowOfflineNote();
}

void Login::TreatAsServiceDown() { ShowOfflineNote(); }

Task<> Login::DoLogin(bool relogin, bool requestServiceLogin) {
    Debug::Log("Login.DoLogin() - Begin");
    globalUsername = "unknown";
    if (requestServiceLogin) {
        LoginServices::Provider = Provider::QUILLMOOR;
        co_await LoginServices::AndroidLogin();
    }
    if (!inited && !relogin) {
        inited = true;
        LoginVisuals::AddLoadingProgress("Logging in to Quillmoor services");
    }

    const WebReply reply = co_await Post({.url = [] { return archUrl + "/a/login"; }, .form = SignInForm(relogin)});
    if (!IsAlive()) co_return;
    if (reply.IsComplete()) {
        OnSignInReply(reply.text, relogin);
    } else if (reply.IsUnreadable()) {
        // Nothing is kept, and the note signs in again.
        TreatAsServiceDown();
    } else if (reply.IsTransportError()) {
        Debug::LogError(reply.error + " Login.DoLogin() : ");
        co_await Delay(kRetryDelayMs);
        if (IsAlive()) SetNextHost();
    } else {
        Debug::LogError("Error: Login.DoLogin() - too many attempts");
        RetryLaterAtStart();
    }
    Debug::Log("Login.DoLogin() - End");
}

HttpForm Login::SignInForm(bool relogin) const {
    HttpForm form;
    form.Add("build", GameX::build)
        .Add("relogin", relogin ? 1 : 0)
        .Add("social_bit", static_cast<uint16_t>(LoginServices::Provider))
        .Add("username", globalUsername)
        .Add("version", Device::ApplicationVersion());
    for (const auto& [provider, profile] : LoginServices::Profiles) {
        form.Add(profile.FieldName, profile.UserID);
        for (const auto& [name, value] : profile.AdditionalFields) form.Add(name, value);
    }
    return form;
}

void Login::OnSignInReply(const std::string& body, bool relogin) {
    if (body.empty()) {
        Debug::LogWarning("Login.DoLogin - EMPTY json LOGIN");
        loggedIn = false;
        return;
    }
    // A reply that is no user record says nothing about the session, which is left as it is.
    const std::optional<DataUser> user = ReadUser(body);
    if (!user) return TreatAsServiceDown();
    // A refusal carries nothing but its text, so it must not replace the record of a running session.
    if (!user->msg.empty()) {
        loggedIn = false;
        Msg(user->msg);
        Debug::LogError(user->msg);
        return;
    }

    const auto webPort = IpEndPoint::RemotePort(user->aPort), coordinatorPort = IpEndPoint::RemotePort(user->gcPort);
    if (!webPort || !coordinatorPort) {
        Debug::LogError(fmt::format("Login.DoLogin - the reply names the port {} or {}, which is out of range",
                                    user->aPort, user->gcPort));
        return TreatAsServiceDown();
    }
    // Without these the session could make no request; only the field's name is logged, never its value.
    for (const auto& [name, value] : {std::pair{"pwg", &user->pwg}, {"aIP", &user->aIP}, {"gcIP", &user->gcIP}}) {
        if (!value->empty()) continue;
        Debug::LogError(fmt::format("Login.DoLogin - the reply is not a user record: it has no {}", name));
        return TreatAsServiceDown();
    }
    Data::SetUser(*user);
    authorization = "Basic " + ToBase64(GetUniqueDeviceID() + ":" + user->pwg);
    auditorUrl = fmt::format("http://{}:{}", user->aIP, user->aPort);
    LoginServices::Profile(Provider::QUILLMOOR).UserName = user->username;
    loggedIn = true;
    validSession = true;
    Analytics::StartSession();
    if (!relogin) LoginVisuals::AddLoadingProgress("Loading game components");
    GetGame(relogin);
}

void Login::Msg(const std::string& text) {
    if (!PageMessageBox::Instance) return;
    PageMessageBox::Instance->Show({.title = "Error", .message = text, .disableOutsideClickToClose = true});
}

}  // namespace hb
