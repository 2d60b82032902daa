#pragma once

#include <cstdint>

#include "lounge/garage/swipe_turn.h"
#include "platform/scene/component.h"

namespace hb {

class Rect;

/// Turns a lounge model with a sideways drag, except over two bands of the screen.
class SwipeToRotateModel : public Component {
public:
    Ref<SceneObject> myModel;
    Ref<Rect> mouseIgnoreTop;
    Ref<Rect> mouseIgnoreBottom;
    int32_t offsetTopY = 0;
    int32_t offsetBottomY = 0;
    /// The bottom band in pixels.
    float ignoreMouseScreenBottomY = 0;
    SwipeTurn turn;

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace hb
