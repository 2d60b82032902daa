/*
 * Turns touches into either a turn of the room towards another page or a scroll of the current
 * one, and samples the frame rate meanwhile. CanvasManager::swipeDirection is the shared state:
 * Idle between gestures, a direction once a finger has moved far enough, and no touch is followed
 * while it is Locked. FollowTouch and FollowDrag raise inMotionSideway or inMotionVertical; later
 * updates ease the turn or wait for the list, then set Idle again.
 */
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/scroll_view.h"

namespace hb {
namespace {

using enum SwipeDirection;

/// How far a finger moves, in canvas units, before it is a swipe.
constexpr float kSwipeDistance = 36;
/// The page changes once the finger has covered this part of the screen's width, or the room has followed it this far.
constexpr int kPageChangeDivisor = 9;
constexpr float kMostFollowDegrees = 13;
/// The share of the remaining turn that is made in a second.
constexpr float kTurnRate = 9;
constexpr float kArrivalDegrees = 0.23F;
constexpr float kSettledScroll = 0.0009F;

constexpr float kSampleSeconds = 1;
constexpr size_t kSamplesKept = 7;

bool Swiping(SwipeDirection flags) { return HasAny(CanvasManager::swipeDirection, flags); }
bool IdleOrSwiping(SwipeDirection flags) { return CanvasManager::swipeDirection == Idle || Swiping(flags); }

}  // namespace

void CanvasLounge::Untouched() { touchdown = touchInit = false; }

void CanvasLounge::OnUpdate() {
    if (!fpsRecorded) SampleFrameRate();
    if (stageFitDue) FitAndPlaceStage();

    // A gesture that has begun is followed into the tank selector's band, or its end would be missed.
    const bool inSelector =
        myTankSelector.at(currentIndex) && Input::PointerPosition().y > Screen::Size().y - ignoreMouseScreenTopY;
    if (inSelector && CanvasManager::swipeDirection == Idle) {
        Untouched();
        return;
    }
    if (!Swiping(Locked)) {
        for (const Touch& touch : Input::Touches()) {
            if (FollowTouch(touch)) return;
        }
    }
    if (inMotionSideway && Swiping(Sideway)) TurnTowardsTarget();
    if (inMotionVertical && Swiping(Vertical)) WaitForScrollToSettle();
}

// Returns true when the touch has used up the frame, so that OnUpdate skips the remaining touches
// and the easing.
bool CanvasLounge::FollowTouch(const Touch& touch) {
    const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (!touchdown && touch.phase == TouchPhase::Began) {
        positionStart = touch.position;
        rotationStart = lounge3D->Rotation();
        touchdown = touchInit = true;
    }
    const float offsetDistance = Screen::Size().x / Canvas::kWidth * kSwipeDistance;
    if (touchdown && Distance(positionStart, touch.position) > offsetDistance && FollowDrag(touch.position, lifted)) {
        return true;
    }
    if (!lifted) return false;

    touchdown = false;
    // A sideways swipe is released here if the finger came back near its start, or if the page
    // turn began while it was still down.
    if (Swiping(Sideway)) {
        inMotionSideway = true;
        AimAtCurrentPage();
    }
    if (Swiping(Vertical)) inMotionVertical = true;
    SetAnimations();
    return true;
}

bool CanvasLounge::FollowDrag(Vec2 position, bool lifted) {
    const Vec2 back = positionStart - position;
    if (std::abs(back.x) <= std::abs(back.y)) {
        // Taking touchInit lets this run once a touch, so the starting scroll position is recorded
        // a single time. Once the swipe is Vertical, veering sideways is turned away by the check
        // further down.
        if (!IdleOrSwiping(Vertical) || !std::exchange(touchInit, false)) return false;
        scrollRect = CurrentScrollView();
        if (scrollRect) {
            previousVerticalNormalizedPosition = scrollRect->VerticalNormalizedPosition();
            CurrentPage()->interactable = false;
            CanvasManager::swipeDirection = Vertical;
        }
        return !lifted;
    }

    if (!IdleOrSwiping(Sideway)) return false;
    // A flick can be over in the very frame in which it is recognised, so that frame goes on if the finger has lifted.
    const bool recognisedNow = std::exchange(touchInit, false);
    // Still Idle without touchInit means that the drag began vertically on a page with no vertical
    // list; it may yet become a sideways swipe.
    if (recognisedNow || CanvasManager::swipeDirection == Idle) {
        CanvasManager::swipeDirection = back.x > 0 ? Left : Right;
        CurrentPage()->interactable = false;
        if (!lifted) return true;
    }
    const int pageChangePixels = Screen::Width() / kPageChangeDivisor;
    if (!lifted && Length(back) <= static_cast<float>(pageChangePixels) &&
        Angle(rotationStart, lounge3D->Rotation()) <= kMostFollowDegrees) {
        // Added in each frame that the drag is followed, in proportion to the whole offset: 54
        // pixels on a screen 1080 wide turn the room by 0.65 degrees a frame.
        lounge3D->Rotate({0, -back.x / Screen::Size().x * kMostFollowDegrees, 0});
    } else {
        RotateCamera(back.x);
        touchdown = false;
        inMotionSideway = true;
    }
    return true;
}

void CanvasLounge::TurnTowardsTarget() {
    // At 60 frames a second this is 0.15 of what remains; a frame of a ninth of a second or longer
    // completes the turn without overshooting.
    const float share = Clamp01(Time::Delta() * kTurnRate);
    lounge3D->SetRotation(Slerp(lounge3D->Rotation(), targetRotation, share));
    myModel->SetLocalPosition(Lerp(myModel->LocalPosition(), renderTargetPosition, share));
    myModel->SetLocalScale(Lerp(myModel->LocalScale(), ModelScaleOf(currentIndex), share));
    // The difference is taken across the wrap: yaws of 359.9 and 0.1 are 0.2 apart, which counts
    // as arrived.
    if (std::abs(DeltaAngle(lounge3D->Yaw(), EulerAngles(targetRotation).y)) > kArrivalDegrees) return;

    inMotionSideway = false;
    canvasGroups[previousIndex]->object->SetActive(false);
    RotateCameraAngleByIndex(currentIndex, false, false);
    CanvasManager::swipeDirection = Idle;
}

void CanvasLounge::WaitForScrollToSettle() {
    // Without a list the last position stands in, so the difference is zero and the page is
    // released at once.
    const float position = scrollRect ? scrollRect->VerticalNormalizedPosition() : previousVerticalNormalizedPosition;
    if (std::abs(position - std::exchange(previousVerticalNormalizedPosition, position)) >= kSettledScroll) return;
    inMotionVertical = false;
    CurrentPage()->interactable = true;
    CanvasManager::swipeDirection = Idle;
}

Ref<ScrollView> CanvasLounge::CurrentScrollView() const {
    for (const Ref<ScrollView>& view : CurrentPage()->object->GetComponentsInChildren<ScrollView>()) {
        if (view->vertical) return view;
    }
    return nullptr;
}

// With frames of 0.25 seconds, four calls fill the second; the fifth stores 4 / 1 = 4 and is not
// counted itself.
void CanvasLounge::SampleFrameRate() {
    if (timeCounter < kSampleSeconds) {
        timeCounter += Time::UnscaledDelta();
        ++frameCounter;
        return;
    }
    fpsCounters.push_back(static_cast<float>(std::exchange(frameCounter, 0)) / std::exchange(timeCounter, 0));
    if (fpsCounters.size() > kSamplesKept) fpsCounters.erase(fpsCounters.begin());
}

// Also stops further sampling, through fpsRecorded; the result is empty if no sample was finished
// before.
std::vector<float> CanvasLounge::GetSetFPSRecords() {
    fpsRecorded = true;
    return fpsCounters;
}

}  // namespace hb
