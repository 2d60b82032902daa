/*
 * Tells a sideways drag from a vertical one and turns a model while the sideways drag is held.
 * Follow passes the touches to FollowTouch, which notes the start, settles the direction once and
 * then turns the model, until the touch's end calls Reset.
 */
#include "lounge/garage/swipe_turn.h"

#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"

namespace hb {
namespace {

bool Ends(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

}  // namespace

void SwipeTurn::Reset() {
    touchdown = false;
    touchInit = false;
    swipeDirection = SwipeDirection::Idle;
}

void SwipeTurn::Follow(std::span<const Touch> touches, SceneObject& model, float deltaTime, bool ignored) {
    for (const Touch& touch : touches) {
        if (ignored) {
            if (Ends(touch)) Reset();
            continue;
        }
        if (FollowTouch(touch, model, deltaTime)) return;
    }
}

bool SwipeTurn::FollowTouch(const Touch& touch, SceneObject& model, float deltaTime) {
    positionDrag = touch.position;
    if (!touchdown) {
        if (touch.phase != TouchPhase::Began) {
            if (Ends(touch)) Reset();
            return false;
        }
        touchdown = true;
        touchInit = true;
        positionStart = positionDrag;
    }

    bool over = false;
    // Measured from the touchdown point, so a finger brought back within the distance pauses the
    // turn.
    if (Distance(positionStart, positionDrag) > offsetDistance) {
        distanceNormalize = Normalized(positionStart - positionDrag);
        const bool sideways = std::abs(distanceNormalize.x) > std::abs(distanceNormalize.y);
        if (sideways && (swipeDirection == SwipeDirection::Idle || swipeDirection == SwipeDirection::Sideway)) {
            if (touchInit) {
                // The deciding frame only sets the direction; turning starts with the next one.
                touchInit = false;
                swipeDirection = SwipeDirection::Sideway;
                over = true;
            } else {
                // The finger's offset sets a speed, so a still finger keeps turning the model:
                // half a screen to the left over 0.1 seconds gives 0.1 * 0.5 * 369 = 18.45
                // degrees.
                const float degrees = deltaTime * (positionStart.x - positionDrag.x) /
                                      static_cast<float>(Screen::Width()) * kDegreesPerScreen;
                model.Rotate({0, degrees, 0});
            }
        } else if (!sideways && swipeDirection == SwipeDirection::Idle && touchInit) {
            touchInit = false;
            swipeDirection = SwipeDirection::Vertical;
            over = true;
        }
    }
    if (Ends(touch)) Reset();
    return over;
}

}  // namespace hb
