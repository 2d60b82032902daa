/*
 * Shows the credits over the lounge and scrolls them until they are closed. OnCreate finds the
 * neighbouring objects and leaves the page hidden, transparent and at its start position. Open
 * relies on that state for its fade, and Close restores it for the next opening before it brings
 * the lounge's parts back.
 */
#include "lounge/settings/page_credits.h"

#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/settings/page_my_settings.h"
#include "lounge/wealth/wealth_bar.h"
#include "platform/render/camera.h"
#include "platform/render/camera_filter.h"
#include "platform/scene/bindings.h"
#include "platform/scene/frame_loop.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"

namespace hb {
namespace {

constexpr float kFadeInSeconds = 2.3F;

}  // namespace

void PageCredits::Describe(Bindings& bind) {
    HB_FIELDS(bind, rectTransform, canvasGroup, pageNews, iconSetting);
    HB_ACTIONS(bind, Open, Close);
}

void PageCredits::OnCreate() {
    Instance = this;
    // The settings window and its icon are the credits' neighbours in the overlay.
    if (const Ref<SceneObject> overlay = object->Parent()) {
        if (const Ref<SceneObject> settings = overlay->Find("PageMySettings")) {
            settings->GetComponent<PageMySettings>()->pageCredits = this;
        }
        // Inside an overlay this lookup replaces the bound icon, even when it finds nothing, so
        // later uses test it first.
        iconSetting = overlay->Find("Settings");
    }
    SetFilter(false);
    rectTransform->SetAnchoredPosition({0, kStartY});
    canvasGroup->alpha = 0;
    object->SetActive(false);
}

void PageCredits::SetFilter(bool on) const {
    // Without a lounge, its camera or a filter this does nothing, so OnCreate can call it before
    // the lounge exists.
    if (!CanvasLounge::Instance || !CanvasLounge::Instance->cameraUI) return;
    if (const auto filter = CanvasLounge::Instance->cameraUI->object->GetComponent<HexagonFilter>()) {
        filter->SetEnabled(on);
    }
}

void PageCredits::Open() {
    if (CanvasLounge::Instance) CanvasLounge::Instance->CloseActiveSubPage();
    if (pageNews) pageNews->SetActive(false);
    if (iconSetting) iconSetting->SetActive(false);
    SetFilter(true);
    object->SetActive(true);
    tweenFadeId = Tween::Alpha(canvasGroup, 1, kFadeInSeconds).Id();
}

void PageCredits::OnUpdate() {
    Vec2 position = rectTransform->AnchoredPosition();
    // Scaled by the frame time to keep the speed independent of the frame rate: the 5100 units
    // from start to end take about 50 seconds.
    position.y += kUnitsPerSecond * Time::Delta();
    // Past the end the text starts over, so the credits loop.
    if (position.y > kEndY) position = {0, kStartY};
    rectTransform->SetAnchoredPosition(position);
}

void PageCredits::Close() {
    // The fade is stopped before the alpha is reset; closing within its 2.3 seconds would
    // otherwise let it go on raising the alpha.
    Tween::Cancel(tweenFadeId);
    canvasGroup->alpha = 0;
    rectTransform->SetAnchoredPosition({0, kStartY});
    SetFilter(false);
    if (CanvasLounge::Instance) CanvasLounge::Instance->RotateCameraAngleByIndex(loungeIndex, true, false);
    if (pageNews) pageNews->SetActive(true);
    if (CanvasManager::loungeMenu) CanvasManager::loungeMenu->SetActive(true);
    if (WealthBar::Instance) WealthBar::Instance->SetActive(true);
    if (StartSideMenu::Instance) StartSideMenu::Instance->SetActive(true);
    if (iconSetting) iconSetting->SetActive(true);
    // Given back as any lock is, so that a window or a sub-page that still holds the lounge keeps it.
    CanvasManager::ReleaseSwipe();
    object->SetActive(false);
}

}  // namespace hb
