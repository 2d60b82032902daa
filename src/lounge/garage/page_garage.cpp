#include "lounge/garage/page_garage.h"

#include "core/shell/canvas_hack.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "lounge/audio/audio_2d.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/tanks/lounge_tank_dance.h"
#include "platform/render/screen.h"
#include "platform/scene/bindings.h"
#include "platform/scene/frame_loop.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect.h"

namespace hb {
namespace {

constexpr float kReturnSeconds = 0.5F;

void ShowLoungeMenus(bool shown) {
    if (StartSideMenu::Instance) StartSideMenu::Instance->SetActive(shown);
    if (CanvasManager::loungeMenu) CanvasManager::loungeMenu->SetActive(shown);
    if (CanvasLounge::Instance) CanvasLounge::Instance->BypassFloatingBar(!shown);
}

}  // namespace

void PageGarage::Describe(Bindings& bind) {
    HB_FIELDS(bind, menuTankSkins, myModel, offsetBottomY);
    HB_ACTIONS(bind, Close);
}

void PageGarage::OnCreate() {
    offsetBottomY = CanvasHack::PageGarage(menuTankSkins);
    // The tank stands outside the page, on the lounge's platform.
    if (!myModel && CanvasLounge::Instance) myModel = CanvasLounge::Instance->myModel;
}

void PageGarage::OnEnable() {
    if (!initialized) {
        const float overlayHeight = CanvasManager::canvasOverlay ? Rect::Of(CanvasManager::canvasOverlay)->Size().y : 0;
        if (overlayHeight > 0) {
            ignoreMouseScreenBottomY =
                static_cast<float>(offsetBottomY) / overlayHeight * static_cast<float>(Screen::Height());
        }
        initialized = true;
    }
    turn.Reset();
    if (myModel) restRotation = myModel->LocalRotation();
    CanvasLounge::Untouched();
    CanvasManager::swipeDirection = SwipeDirection::Locked;
    ShowLoungeMenus(false);
    if (CanvasLounge::Instance) CanvasLounge::Instance->SetAnimation(false);
}

void PageGarage::OnDisable() {
    if (!initialized) return;
    if (CanvasLounge::IsUp()) ShowLoungeMenus(true);
    if (myModel) Tween::RotateLocal(myModel, restRotation, kReturnSeconds);
}

void PageGarage::OnUpdate() {
    if (!myModel) return;
    const float pointerY = Input::PointerPosition().y;
    const bool ignored = pointerY > static_cast<float>(Screen::Height()) - CanvasLounge::ignoreMouseScreenTopY ||
                         pointerY < ignoreMouseScreenBottomY;
    turn.Follow(Input::Touches(), *myModel, Time::Delta(), ignored);
}

void PageGarage::Close() {
    if (turn.swipeDirection == SwipeDirection::Sideway) return;
    Audio2D::PlayOneShot(Audio2D::kBack);
    LoungeTankDance();
    if (CanvasLounge::Instance) CanvasLounge::Instance->SubpageClose(object);
}

}  // namespace hb
