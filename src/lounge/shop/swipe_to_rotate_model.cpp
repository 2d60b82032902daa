/*
 * Measures the two ignored bands once, on creation, then passes the touches to the turn helper in
 * each frame that has a model, with a flag saying whether the pointer is in a band.
 */
#include "lounge/shop/swipe_to_rotate_model.h"

#include "platform/render/screen.h"
#include "platform/scene/bindings.h"
#include "platform/scene/frame_loop.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"

namespace hb {

void SwipeToRotateModel::Describe(Bindings& bind) { HB_FIELDS(bind, myModel, mouseIgnoreTop, mouseIgnoreBottom); }

void SwipeToRotateModel::OnCreate() {
    if (mouseIgnoreTop) offsetTopY = static_cast<int32_t>(mouseIgnoreTop->Size().y);
    if (mouseIgnoreBottom) offsetBottomY = static_cast<int32_t>(mouseIgnoreBottom->Size().y);
    const Ref<Canvas> canvas = object->GetComponentInParent<Canvas>();
    const float canvasHeight = canvas ? Rect::Of(canvas->object)->SizeDelta().y : 0;
    if (canvasHeight > 0) {
        // Converts canvas units to pixels: a band 200 high on a canvas of 1000 and a screen of
        // 2000 pixels gives 400. Without a canvas height it stays 0.
        ignoreMouseScreenBottomY =
            static_cast<float>(offsetBottomY) / canvasHeight * static_cast<float>(Screen::Height());
    }
}

void SwipeToRotateModel::OnUpdate() {
    if (!myModel) return;
    const float pointerY = Input::PointerPosition().y;
    // The pointer's y counts up from the foot of the screen, so the top band is the high values.
    const bool ignored =
        pointerY > static_cast<float>(Screen::Height() - offsetTopY) || pointerY < ignoreMouseScreenBottomY;
    turn.Follow(Input::Touches(), *myModel, Time::Delta(), ignored);
}

}  // namespace hb
