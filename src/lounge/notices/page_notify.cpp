/*
 * Shows the news in a window that scales in, with swiping locked from OnEnable to OnDisable, and
 * copies the same news into a separate page.
 */
#include "lounge/notices/page_notify.h"

#include "core/data/data.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/window_fit.h"
#include "platform/scene/bindings.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr float kScaleInSeconds = 0.73F;

}  // namespace

void PageNotify::Describe(Bindings& bind) { HB_FIELDS(bind, notes, window); }

void PageNotify::SetTextAndActive(const std::string& text) {
    // Set before activation, so that the page never appears with its previous text.
    notes->text = text;
    object->SetActive(true);
}

void PageNotify::OnEnable() {
    CanvasManager::LockSwipe();
    Tween::Scale(window ? window : object, WindowScaleBetweenBars(window ? *window : *object), kScaleInSeconds)
        .SetEase(Ease::OutSine);
}

void PageNotify::OnDisable() { CanvasManager::ReleaseSwipe(); }

// Read once, at start: a later change to the notes does not reach this text.
void PageNotes::OnStart() { object->Find("Content/TextNotes")->GetComponent<Text>()->text = Data::game.notes; }

}  // namespace hb
