/*
 * Places the shared toast for the match and clears passing texts when asked. OnEnable saves the
 * toast's anchor and size before changing them, and OnDisable puts them back, so the two must come
 * in pairs. ClearTransientTexts reaches across several pages and can keep the match quiet from
 * then on.
 */
#include "presentation/pages/canvas_game.h"

#include "core/shell/canvas_hack.h"
#include "core/shell/message_manager.h"
#include "platform/scene/bindings.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "presentation/hud/floating_text_manager.h"
#include "presentation/pages/page_game.h"
#include "presentation/pages/page_game_base_healing.h"
#include "presentation/pages/page_game_fly_side_text.h"

namespace hb {

namespace {

Ref<Rect> ToastRect() {
    return MessageManager::instance ? MessageManager::instance->object->GetComponent<Rect>() : nullptr;
}

}  // namespace

void CanvasGame::Describe(Bindings& bind) {
    HB_FIELDS(bind, pageGame, reconnectPane, lagDescription, toastAnchor, toastWidth);
}

void CanvasGame::OnCreate() {
    Instance = this;
    CanvasHack::CanvasGame(Rect::Of(reconnectPane.Get()));
}

void CanvasGame::OnEnable() {
    quiet = false;
    const Ref<Rect> toast = ToastRect();
    if (!toast) return;
    // One corner is saved for both, which suits a toast anchored to a point: OnDisable gives the
    // lower anchor to the upper one too.
    loungeToastAnchor = toast->AnchorMin();
    loungeToastSize = toast->SizeDelta();
    toast->SetAnchors(toastAnchor, toastAnchor);
    toast->SetSizeDelta({toastWidth, loungeToastSize.y});
}

void CanvasGame::OnDisable() {
    MessageManager::Clear();
    const Ref<Rect> toast = ToastRect();
    if (!toast) return;
    toast->SetAnchors(loungeToastAnchor, loungeToastAnchor);
    toast->SetSizeDelta(loungeToastSize);
}

void CanvasGame::ClearTransientTexts(bool forGood) {
    // A later call with false does not lift the quiet; only the next OnEnable does.
    quiet = quiet || forGood;
    MessageManager::Clear();
    if (Instance) Instance->reconnectPane->SetActive(false);
    if (PageGameBaseHealing::Instance) PageGameBaseHealing::Instance->Message("");
    PageGameFlySideText::Hide();
    FloatingTextManager::HideAll();
}

void CanvasGame::SetActive(bool value) {
    if (Instance) Instance->pageGame->SetActive(value);
}

}  // namespace hb
