/*
 * Runs the overlay that outlives scene loads: OnCreate finds its pages once and publishes them as
 * statics, which the static methods here depend on. LoungeActive starts ShowLounge, which loads
 * the lounge scene if needed, shows the menu and schedules LogoRemove while the logo is still up.
 * Error sorts transport failures by their text, and HideErrorPages undoes the pages it shows.
 * LockSwipe and ReleaseSwipe change a shared swipe state that a page on top may be holding a copy
 * of.
 */
#include "core/shell/canvas_manager.h"

#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/login/login.h"
#include "core/shell/canvas_hack.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/page_message_box.h"
#include "core/shell/page_reconnecting.h"
#include "core/shell/page_system_status.h"
#include "core/shell/prompt_window_elements.h"
#include "lounge/chests/my_loot_slots.h"
#include "lounge/chests/page_loot_box.h"
#include "lounge/notices/page_notify.h"
#include "lounge/score/page_score.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "presentation/camera/camera_manager.h"

namespace hb {
namespace {

constexpr int kFramesBeforeMenu = 5;
constexpr float kLogoSeconds = 2.3F;
/// Layers 5 to 11.
constexpr uint32_t kLoungeLayers = 4064;
constexpr float kEffectsDecibels = -10;
constexpr const char* kNoInternetPage = "PageNoInternet";
constexpr const char* kNoServerPage = "PageNoServer";

void SetPageShown(std::string_view name, bool shown) {
    // Before OnCreate has set the overlay this does nothing, so an early connection error is
    // logged but shows no page.
    if (CanvasManager::canvasOverlay) CanvasManager::canvasOverlay->Find(name)->SetActive(shown);
}

}  // namespace

void CanvasManager::Describe(Bindings& bind) {
    HB_FIELDS(bind, setActiveOnLoad);
    HB_ACTIONS(bind, ShowPage);
}

void CanvasManager::ShowPage(const std::string& name) { SetPageShown(name, true); }

void CanvasManager::OnCreate() {
    instance = this;
    object->KeepAcrossLoads();
    canvasOverlay = object->Find("CanvasOverlay");
    purchasePanelOverlay = canvasOverlay->Find("PurchaseStatusPanel");
    loungeMenu = canvasOverlay->Find("LoungeMenu");
    settings = canvasOverlay->Find("Settings");
    pageScore = canvasOverlay->Find("PageScore")->GetComponent<PageScore>();
    pageSystemStatus = canvasOverlay->Find("PageSystemStatus")->GetComponent<PageSystemStatus>();
    pageReconnecting = canvasOverlay->Find("PageReconnecting")->GetComponent<PageReconnecting>();
    intermissionScene = canvasOverlay->Find("IntermissionScene");
    loginLoadingBarElements = canvasOverlay->Find("Logo/pnlLoading")->GetComponent<PromptWindowElements>();
    CanvasHack::CanvasManager(Rect::Of(loungeMenu));
    // Has to stay last: whoever waits for the light may use the pages as soon as it is set.
    loadingLight.Set();
}

void CanvasManager::LoungeActive(bool boolean) {
    if (!boolean) {
        if (const Ref<SceneObject> room = Scenes::Find("Lounge3D")) room->SetActive(false);
    } else if (instance) {
        for (const Ref<SceneObject>& shown : instance->setActiveOnLoad) shown->SetActive(true);
        // Not awaited, so a return from here does not mean that the scene has loaded or the menu
        // shows.
        instance->ShowLounge();
    }
}

Task<> CanvasManager::ShowLounge() {
    CameraManager::GameSetActive(false);
    if (Scenes::Current() != CanvasLounge::kScene) {
        co_await Scenes::Load(CanvasLounge::kScene);
        // This component may be gone when the waits end, so IsAlive is tested after them, before
        // any member is used.
        for (int frame = 0; frame < kFramesBeforeMenu; ++frame) co_await NextFrame();
        // A match that began loading meanwhile must not get the menu over it.
        if (!IsAlive() || Scenes::Current() != CanvasLounge::kScene) co_return;
    }
    // An open chest page gives the menu back itself as it closes.
    if (!PageLootBox::CoversLounge()) loungeMenu->SetActive(true);
    // The flag turns true only once LogoRemove has found the logo, so bringing the lounge up again
    // within the 2.3 seconds passes this test a second time.
    if (!logoRemovedAfterFXPoolLoaded) Invoke("LogoRemove", kLogoSeconds, [this] { LogoRemove(); });
}

void CanvasManager::LogoRemove() {
    // A repeated call that finds no logo skips the camera, sound and notice steps but still makes
    // the two lounge calls at the end.
    if (const Ref<SceneObject> logo = canvasOverlay->Find("Logo")) {
        logoRemovedAfterFXPoolLoaded = true;
        logo->Destroy();
        if (const Ref<SceneObject> cameraUI = Scenes::Find("CameraUI")) {
            // Replaces the whole mask, so layers outside 5 to 11 are no longer drawn by this
            // camera.
            cameraUI->GetComponent<Camera>()->cullingMask = kLoungeLayers;
        } else {
            Debug::Log("no cameraUI");
        }
        Audio::SetMixerParameter("VolumeFX", kEffectsDecibels);
        if (!Data::game.notes.empty()) {
            canvasOverlay->Find("Notify")->GetComponent<PageNotify>()->SetTextAndActive(Data::game.notes);
        }
    }
    if (MyLootSlots::Instance) MyLootSlots::Instance->LootBoxPunch();
    if (CanvasLounge::Instance) CanvasLounge::Instance->HideInactivePages();
}

void CanvasManager::Error(const std::string& error) {
    const auto says = [&](const char* phrase) { return error.find(phrase) != std::string::npos; };
    Debug::LogWarning("Warning: " + error);
    // The first phrase that matches wins, and a text with none of them is only logged.
    if (says("401 Unauthorized")) {
        Login::loggedIn = false;
        if (pageReconnecting) pageReconnecting->SetActive(true, PageReconnecting::kLingerSeconds);
        Login::ReLogin();
    } else if (says("Couldn't resolve host")) {
        ShowPage(kNoInternetPage);
    } else if (says("Failed to connect to")) {
        ShowPage(kNoServerPage);
    }
}

void CanvasManager::HideErrorPages() {
    SetPageShown(kNoInternetPage, false);
    SetPageShown(kNoServerPage, false);
}

void CanvasManager::LockSwipe() {
    swipeDirection = SwipeDirection::Locked;
    CanvasLounge::Untouched();
}

void CanvasManager::ReleaseSwipe(SwipeDirection to) {
    // Done before the target is chosen, so a page on top is also given Locked to restore.
    if (CanvasLounge::HoldsSwipe()) to = SwipeDirection::Locked;
    // The reconnecting page closes any box when it opens, so its lock is always the older of the two.
    if (pageReconnecting && pageReconnecting->inProcess) {
        pageReconnecting->swipeDirection = to;
    } else if (PageMessageBox::Instance && PageMessageBox::Instance->IsShown()) {
        // With a box open, a plain ReleaseSwipe() stores Idle in the box and leaves the manager's
        // own state as it was.
        PageMessageBox::Instance->swipeDirection = to;
    } else {
        swipeDirection = to;
    }
    CanvasLounge::Untouched();
}

}  // namespace hb
