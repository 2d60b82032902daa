#include "platform/ui/event_system.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include "platform/async/clock.h"
#include "platform/input/input.h"
#include "platform/ui/canvas_tree.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/scroll_view.h"

namespace hb {
namespace {

/// One finger, from landing to lifting.
struct Gesture {
    Vec2 start{};
    Ref<SceneObject> touched;
    Ref<Widget> pressed;
    Ref<Widget> dragged;
    /// The threshold has been passed, and who gets the drag is settled.
    bool travelled = false;
    /// It landed while presses were held back.
    bool held = false;
};

std::map<int, Gesture> gestures;
Ref<SceneObject> selected;
/// A hold asked for since the last frame began, which starts once that frame has drawn the change.
double pendingHold = 0;
double heldUntil = 0;
/// The fingers whose press was held back, until the frame after they lift.
std::set<int> heldFingers;

/// The nearest enabled widget, on `object` or above it, that `accepts`.
template <class Predicate>
Ref<Widget> FindWidget(Ref<SceneObject> object, Predicate accepts) {
    for (; object; object = object->Parent()) {
        for (const Ref<Widget>& widget : object->GetComponents<Widget>()) {
            if (widget->IsActiveAndEnabled() && accepts(*widget)) return widget;
        }
    }
    return nullptr;
}

Ref<Widget> PressTarget(SceneObject* touched) {
    const Ref<Widget> widget = FindWidget(touched, [](const Widget& candidate) { return candidate.TakesPresses(); });
    return widget && widget->IsInteractable() ? widget : nullptr;
}

/// Stops the scroll views under a finger. True when one was still gliding.
bool CatchScrolling(Ref<SceneObject> object) {
    bool caught = false;
    for (; object; object = object->Parent()) {
        if (const Ref<ScrollView> view = object->GetComponent<ScrollView>()) {
            caught |= view->IsGliding();
            view->Stop();
        }
    }
    return caught;
}

void Release(Gesture& gesture) {
    if (const Ref<Widget> widget = std::exchange(gesture.pressed, nullptr)) widget->OnRelease();
}

void Begin(Gesture& gesture, Vec2 position) {
    gesture = {position, EventSystem::ObjectAt(position)};
    const bool held = !EventSystem::TakesPresses();
    gesture.held = held;
    if (held) heldUntil = std::max(heldUntil, Clock::Seconds() + EventSystem::kRestSeconds);
    // A held press still stops a gliding list, and selects nothing.
    Ref<Widget> target = CatchScrolling(gesture.touched) || held ? nullptr : PressTarget(gesture.touched);
    const auto holdsTarget = [&](const auto& entry) { return entry.second.pressed == target; };
    if (std::ranges::any_of(gestures, holdsTarget)) target = nullptr;

    EventSystem::SetSelectedObject(target ? target->object : nullptr);
    gesture.pressed = target;
    if (target) target->OnPress(position);
}

void Move(Gesture& gesture, Vec2 position) {
    const Vec2 offset = position - gesture.start;
    if (!gesture.travelled && Length(offset) > static_cast<float>(EventSystem::pixelDragThreshold)) {
        gesture.travelled = true;
        gesture.dragged = FindWidget(gesture.touched, [&](const Widget& widget) { return widget.TakesDrag(offset); });
        // A finger that has travelled is a drag, not a tap, unless what it pressed follows it, as a slider does.
        if (gesture.dragged != gesture.pressed) Release(gesture);
        if (gesture.dragged) gesture.dragged->OnBeginDrag(position);
    }
    if (gesture.dragged && gesture.dragged->IsActiveAndEnabled()) gesture.dragged->OnDrag(position);
}

void End(Gesture gesture, const Touch& touch) {
    // The rest that a held press asks for begins when its finger lifts: a finger on the glass is not resting.
    if (gesture.held) heldUntil = std::max(heldUntil, Clock::Seconds() + EventSystem::kRestSeconds);
    const Ref<Widget> widget = gesture.pressed;
    const bool clicked =
        widget && touch.phase == TouchPhase::Ended && PressTarget(EventSystem::ObjectAt(touch.position)) == widget;
    Release(gesture);
    if (gesture.dragged) gesture.dragged->OnEndDrag();
    if (clicked) widget->OnClick(touch.position);
}

void Handle(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        if (EventSystem::TakesPresses()) {
            heldFingers.erase(touch.fingerId);
        } else {
            heldFingers.insert(touch.fingerId);
        }
        return Begin(gestures[touch.fingerId], touch.position);
    }
    const auto found = gestures.find(touch.fingerId);
    if (found == gestures.end()) return;
    // A finger that lifts where it was must not count as a frame of standing still, which would brake a fling.
    if (touch.phase != TouchPhase::Ended || touch.deltaPosition != Vec2(0)) Move(found->second, touch.position);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        End(std::move(gestures.extract(found).mapped()), touch);
    }
}

}  // namespace

Ref<SceneObject> EventSystem::SelectedObject() { return selected; }

void EventSystem::SetSelectedObject(SceneObject* object) {
    selected = object;
    if (const Ref<InputField> field = InputField::Focused(); field && !field->KeepsEditingFor(object)) field->EndEdit();
}

bool EventSystem::IsPointerOverInterface() { return ObjectAt(Input::PointerPosition()) != nullptr; }

Ref<SceneObject> EventSystem::ObjectAt(Vec2 position) { return HitTestCanvases(position); }

void EventSystem::HoldPresses(double seconds) { pendingHold = std::max(pendingHold, seconds); }

bool EventSystem::TakesPresses() { return pendingHold <= 0 && Clock::Seconds() >= heldUntil; }

bool EventSystem::HeldBack(const Touch& touch) { return heldFingers.contains(touch.fingerId); }

void EventSystem::Update() {
    if (pendingHold > 0) heldUntil = std::max(heldUntil, Clock::Seconds() + std::exchange(pendingHold, 0));
    // A finger that lifted last frame has been seen lifting by everyone who reads touches.
    std::erase_if(heldFingers, [](int finger) { return !gestures.contains(finger); });
    for (const Touch& touch : Input::Touches()) RunGuarded("interface touch", [&] { Handle(touch); });
    if (const float wheel = Input::WheelAxis(); wheel != 0) {
        FindWidget(ObjectAt(Input::PointerPosition()), [wheel](Widget& widget) { return widget.OnWheel(wheel); });
    }
    if (!InputField::Focused()) return;
    std::optional<Key> passed;
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        const Ref<InputField> field = InputField::Focused();
        if (!field) break;
        const bool back = keystroke.text.empty() && keystroke.key == Key::Back;
        if (back && field->PassesBackKey()) passed = Key::Back;
        field->Type(keystroke);
    }
    Input::ConsumeKeystrokes(passed);
}

}  // namespace hb
