#pragma once

#include <span>

#include "core/shell/swipe_direction.h"
#include "platform/input/input.h"

namespace hb {

class SceneObject;

/// Turns a model while a finger drags sideways. A gesture is decided once, after the finger has moved
/// `offsetDistance` pixels: sideways turns the model at a rate that grows with the finger's distance from where it
/// touched down, upwards or downwards never turns it.
class SwipeTurn {
public:
    /// A finger a screen width from its start turns the model this far each second.
    static constexpr float kDegreesPerScreen = 369;

    bool touchdown = false;
    bool touchInit = false;
    Vec2 positionStart{};
    Vec2 positionDrag{};
    Vec2 distanceNormalize{};
    float offsetDistance = 30;
    SwipeDirection swipeDirection = SwipeDirection::Idle;

    /// Follows this frame's touches and turns `model` about its vertical axis. In an ignored frame only a touch that
    /// ends is seen, so that a drag released over a band of buttons still ends.
    void Follow(std::span<const Touch> touches, SceneObject& model, float deltaTime, bool ignored = false);
    void Reset();

private:
    /// True when the frame's handling is over.
    bool FollowTouch(const Touch& touch, SceneObject& model, float deltaTime);
};

}  // namespace hb
