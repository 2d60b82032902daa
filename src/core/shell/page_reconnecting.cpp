/*
 * Locks the lounge's swipe while a line of dots grows, and gives the swipe state back on hiding.
 * `SetActive` saves and locks the swipe, `OnEnable` restarts the text, and `DisableDelay` undoes
 * the lock, at once or from a timer.
 */
#include "core/shell/page_reconnecting.h"

#include "core/shell/canvas_manager.h"
#include "core/shell/page_message_box.h"
#include "lounge/ads/ads_manager.h"
#include "platform/scene/bindings.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr const char* kIndicator = "Indicator";
constexpr float kDotSeconds = 0.33F;
constexpr int32_t kMostDots = 123;

}  // namespace

void PageReconnecting::Describe(Bindings& bind) { HB_FIELDS(bind, text); }

void PageReconnecting::SetActive(bool active, float duration) {
    if (active) {
        // Showing closes the message box, so what is saved below is not that box's lock.
        object->SetActive(true);
        // A repeated show stops here; saving again would store `Locked` as the state to restore.
        if (std::exchange(inProcess, true)) return;
        swipeDirection = std::exchange(CanvasManager::swipeDirection, SwipeDirection::Locked);
    } else if (duration > 0) {
        Invoke("DisableDelay", duration, [this] { DisableDelay(); });
    } else {
        DisableDelay();
    }
}

void PageReconnecting::DisableDelay() {
    if (AdsManager::Instance) AdsManager::Instance->OnPageReconnectingDisableDelay.Raise();
    // Skipped when nothing was saved, so a stray hide leaves the swipe alone.
    if (std::exchange(inProcess, false)) CanvasManager::ReleaseSwipe(swipeDirection);
    object->SetActive(false);
}

void PageReconnecting::OnEnable() {
    if (PageMessageBox::Instance) PageMessageBox::Instance->Cancel();
    text->text = "Reconnecting";
    count = 0;
    InvokeRepeating(kIndicator, 0, kDotSeconds, [this] { Indicator(); });
}

void PageReconnecting::Indicator() {
    text->text += '.';
    // The first tick comes at 0 s, so the 124th, after about 123 * 0.33 = 40.6 s, swaps the text
    // and stops the repeating.
    if (++count <= kMostDots) return;
    CancelInvoke(kIndicator);
    text->text = "Reboot Application";
}

}  // namespace hb
