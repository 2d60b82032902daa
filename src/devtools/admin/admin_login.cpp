#include "devtools/admin/admin_login.h"

#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/login/login.h"
#include "core/settings.h"
#include "core/shell/page_message_box.h"
#include "core/web/async.h"
#include "core/web/web_request.h"
#include "devtools/admin/admin_get_json.h"
#include "platform/io/local_store.h"
#include "platform/io/records.h"
#include "platform/render/camera.h"
#include "platform/scene/bindings.h"
#include "platform/text/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"

namespace hb {
namespace {

constexpr uint32_t kAccessSave = 0x10000;

}  // namespace

bool AdminLogin::MaySave() { return (Data::user.access & kAccessSave) != 0; }

void AdminLogin::Describe(Bindings& bind) {
    HB_FIELDS(bind, inputEmail, inputPassword, loginPanel, buttonLogin, sceneBlock, IO, enableAfterLoad, cameraUI);
    HB_ACTIONS(bind, ReLogin);
}

void AdminLogin::OnCreate() {
    Instance = this;
    if (host.empty()) host = settings::adminHost.value;
    if (settings::adminPort.value != 0) port = settings::adminPort.value;
    url = host + ":" + std::to_string(port);
    object->AddComponent<Async>();
}

void AdminLogin::OnStart() {
    sceneBlock->SetActive(false);
    if (LocalStore::HasKey(kEmailKey)) inputEmail->SetText(LocalStore::GetString(kEmailKey));
    inputPassword->SetText("");
}

std::string AdminLogin::GetUniqueDeviceID() { return Login::GetUniqueDeviceID(); }

void AdminLogin::ReLogin() {
    if (busy) return;
    sceneBlock->SetActive(true);
    DoLogin(false);
}

void AdminLogin::DoLogin(bool /*relogin*/) {
    busy = true;
    SignIn();
}

void AdminLogin::EndAttempt() {
    busy = false;
    sceneBlock->SetActive(false);
}

Task<> AdminLogin::SignIn() {
    HttpForm form;
    form.Add("email", inputEmail->GetText());
    form.Add("password", inputPassword->GetText());
    form.Add("device_id", GetUniqueDeviceID());
    const WebReply reply = co_await Post(WebRequest::To(url + "/loginn", std::move(form)));
    if (!IsAlive()) co_return;

    if (reply.IsTransportError()) {
        Debug::LogError(reply.error + " AdminLogin.DoLogin()");
        co_return EndAttempt();
    }
    if (!reply.IsComplete()) {
        Debug::LogError("Error: AdminLogin.DoLogin() - too many attempts");
        co_return EndAttempt();
    }
    if (reply.text.empty()) {
        Debug::LogWarning("EMPTY LOGIN");
        loggedIn = false;
        co_return EndAttempt();
    }
    try {
        Data::SetUser(ReadJson<DataUser>(Json::Parse(reply.text)));
    } catch (const std::exception& error) {
        Debug::LogError(std::string("AdminLogin.DoLogin() - unreadable reply: ") + error.what());
        co_return EndAttempt();
    }
    if (!Data::user.msg.empty()) {
        if (PageMessageBox::Instance) {
            PageMessageBox::Instance->Show({.title = "Alert", .message = Data::user.msg, .buttonActive = {0}});
        }
        loggedIn = false;
        co_return EndAttempt();
    }

    loggedIn = true;
    LocalStore::SetString(kEmailKey, inputEmail->GetText());
    authorization = "Basic " + ToBase64(GetUniqueDeviceID() + ":" + Data::user.pwg);
    inputPassword->SetText("");
    co_await AwaitTables();
}

Task<> AdminLogin::AwaitTables() {
    IO->SetActive(true);
    bool allLoaded = true;
    for (const Ref<AdminTableLoader>& loader : IO->GetComponents<AdminTableLoader>()) {
        co_await loader->FinishLight.Signal();
        if (!IsAlive()) co_return;
        if (loader->Failed()) allLoaded = false;
    }
    if (!allLoaded) {
        // The next sign-in activates the loaders again, and they download anew.
        Debug::LogError("AdminLogin.DoLogin() - the tables could not be loaded; sign in again");
        IO->SetActive(false);
        co_return EndAttempt();
    }
    for (const Ref<SceneObject>& shown : enableAfterLoad) shown->SetActive(true);
    busy = false;
    loginPanel->SetActive(false);
    sceneBlock->SetActive(false);
}

}  // namespace hb
