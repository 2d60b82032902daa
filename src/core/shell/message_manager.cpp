#include "core/shell/message_manager.h"

#include <utility>

#include "core/shell/front_view.h"
#include "platform/scene/bindings.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "presentation/pages/canvas_game.h"

namespace hb {
namespace {

constexpr float kSaveFailedSeconds = 5;
/// Canvas units kept between the toast and what it keeps clear of.
constexpr float kGap = 12;

enum class SaveNotice { kNone, kWaiting, kTold };
SaveNotice saveNotice = SaveNotice::kNone;

void ShowSaveFailed() {
    saveNotice = SaveNotice::kTold;
    MessageManager::Set("Your change could not be saved.\nThe device's storage may be full.", kSaveFailedSeconds);
}

}  // namespace

void MessageManager::Describe(Bindings& bind) { HB_FIELDS(bind, text); }

void MessageManager::OnCreate() {
    instance = this;
    Hide();
    if (saveNotice == SaveNotice::kWaiting) ShowSaveFailed();
}

void MessageManager::OnDisable() {
    text->text.clear();
    answers.clear();
    ReturnHome();
}

void MessageManager::ReturnHome() {
    const Ref<Rect> rect = Rect::Of(object);
    rect->SetAnchoredPosition(rect->AnchoredPosition() - Vec2(0, std::exchange(moved, 0.0F)));
}

void MessageManager::OnLateUpdate() {
    const float previous = moved;
    ReturnHome();
    // In a match the HUD lays out its passing panels, this one among them.
    if (CanvasGame::Instance && CanvasGame::Instance->IsActiveAndEnabled()) return;
    const Ref<SceneObject> holder = object->Parent();
    if (!holder) return;
    // At its full size: the animation that pops it up does not move it.
    const float unit = holder->WorldScale().y;
    const Area local = Rect::Of(object)->LocalArea();
    const Vec2 at(object->Position());
    const Area area{at + local.min * unit, at + local.max * unit};
    const float move =
        NearestFreeMove(area, TextAndControlsInFront(*object), RoomInFront(), kGap * unit, previous * unit);
    moved = move / unit;
    const Ref<Rect> rect = Rect::Of(object);
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, moved));
}

void MessageManager::Set(const std::string& message, float duration) {
    // Hiding cancels the pending call, and lets the new text pop up afresh.
    Clear();
    if (!instance || message.empty()) return;
    instance->text->text = message;
    instance->object->SetActive(true);
    instance->Invoke("Hide", duration, Clear);
}

void MessageManager::Answer(const std::string& message, float duration, std::string_view about) {
    Set(message, duration);
    if (instance && !message.empty()) instance->answers = about;
}

void MessageManager::Settle(std::string_view about) {
    if (instance && !about.empty() && instance->answers == about) Clear();
}

void MessageManager::Clear() {
    if (instance) instance->Hide();
}

void MessageManager::TellSaveFailed() {
    if (saveNotice == SaveNotice::kTold) return;
    saveNotice = SaveNotice::kWaiting;
    if (instance) ShowSaveFailed();
}

}  // namespace hb
