/*
 * Opens the window with a short growth, posts the text typed and closes by deactivating its own
 * object. Swiping is locked in OnEnable and released in OnDisable, so every way of closing that
 * disables the page gives it back.
 */
#include "lounge/notices/page_feedback.h"

#include "core/shell/canvas_manager.h"
#include "core/shell/window_fit.h"
#include "core/web/lounge_request.h"
#include "platform/scene/bindings.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"

namespace hb {
namespace {

constexpr float kScaleInSeconds = 0.27F;
constexpr float kHiddenScale = 0.5F;

}  // namespace

void PageFeedback::Describe(Bindings& bind) {
    HB_FIELDS(bind, button, inputField, window);
    HB_ACTIONS(bind, Submit);
}

void PageFeedback::OnEnable() {
    // A submission hides the button, so each opening has to bring it back.
    button->object->SetActive(true);
    CanvasManager::LockSwipe();
    Tween::Scale(window, WindowScaleBetweenBars(*window), kScaleInSeconds).SetEase(Ease::OutSine);
}

void PageFeedback::OnDisable() {
    // Comes before the reset, as a tween still running would overwrite the scale that the next
    // opening grows from.
    Tween::CancelAll(window);
    window->SetLocalScale(Vec3(kHiddenScale));
    CanvasManager::ReleaseSwipe();
}

Task<> PageFeedback::Submit() {
    if (!inputField->GetText().empty()) {
        // Hidden before the wait, so that a second click cannot post the same text again.
        button->object->SetActive(false);
        const auto reply = co_await PostLounge({.path = "/feedback",
                                                .form = HttpForm().Add("text", inputField->GetText()),
                                                .errorSuffix = " PageFeedback.Submit()",
                                                .giveUpText = "Error: PageFeedback.Submit() - too many attempts",
                                                .giveUpLocally = true});
        // The page may be gone once the wait ends, so its members are not touched then.
        if (!reply || !IsAlive()) co_return;
    }
    object->SetActive(false);
}

}  // namespace hb
