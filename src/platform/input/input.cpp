#include "platform/input/input.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <variant>
#include <vector>

namespace hb {
namespace {

constexpr float kAxisScale = 0.1f;

struct PointerEvent {
    /// Began, Moved, Ended or Canceled.
    TouchPhase phase;
    long pointer;
    Vec2 position;
};

/// Fingers and keys in the one order they were made, so that what a frame shows keeps that order.
using InputEvent = std::variant<PointerEvent, Keystroke>;

struct InputState {
    std::deque<InputEvent> pendingEvents;
    float pendingWheel = 0;

    std::vector<Touch> touches;
    /// The source of each entry of `touches`.
    std::vector<long> sources;
    std::vector<Keystroke> keys;
    Vec2 pointer{};
    Vec2 pointerDelta{};
    bool pointerKnown = false;
    float wheel = 0;
};

InputState state;

bool HasLifted(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

void AgeTouches() {
    for (size_t i = state.touches.size(); i-- > 0;) {
        if (HasLifted(state.touches[i])) {
            state.touches.erase(state.touches.begin() + static_cast<long>(i));
            state.sources.erase(state.sources.begin() + static_cast<long>(i));
        } else {
            state.touches[i].phase = TouchPhase::Stationary;
            state.touches[i].deltaPosition = {};
        }
    }
}

int FreeFingerId() {
    int id = 0;
    while (std::ranges::find(state.touches, id, &Touch::fingerId) != state.touches.end()) ++id;
    return id;
}

void MovePointer(Vec2 position) {
    if (state.pointerKnown) state.pointerDelta += position - state.pointer;
    state.pointer = position;
    state.pointerKnown = true;
}

/// False when the event must wait, because its finger has already landed or lifted in this frame.
bool Apply(const PointerEvent& event) {
    const auto source = std::ranges::find(state.sources, event.pointer);
    if (source == state.sources.end()) {
        if (event.phase == TouchPhase::Began) {
            // A finger that lands somewhere else has not moved there.
            if (state.touches.empty()) state.pointerKnown = false;
            state.touches.push_back({.fingerId = FreeFingerId(), .position = event.position});
            state.sources.push_back(event.pointer);
        } else if (event.phase == TouchPhase::Moved && state.touches.empty()) {
            MovePointer(event.position);
        }
        return true;
    }
    Touch& touch = state.touches[static_cast<size_t>(source - state.sources.begin())];
    if (touch.phase == TouchPhase::Began || HasLifted(touch)) return false;
    if (event.phase != TouchPhase::Canceled) {
        if (event.position != touch.position) touch.phase = TouchPhase::Moved;
        touch.deltaPosition += event.position - touch.position;
        touch.position = event.position;
    }
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) touch.phase = event.phase;
    return true;
}

}  // namespace

std::span<const Touch> Input::Touches() { return state.touches; }
Vec2 Input::PointerPosition() { return state.pointer; }
bool Input::PointerPressed() { return !state.touches.empty() && state.touches[0].phase == TouchPhase::Began; }
bool Input::PointerHeld() { return !state.touches.empty() && !HasLifted(state.touches[0]); }
bool Input::PointerReleased() { return !state.touches.empty() && HasLifted(state.touches[0]); }
Vec2 Input::PointerAxes() { return state.pointerDelta * kAxisScale; }
float Input::WheelAxis() { return state.wheel * kAxisScale; }
std::span<const Keystroke> Input::Keystrokes() { return state.keys; }
void Input::ConsumeKeystrokes(std::optional<Key> kept) {
    std::erase_if(state.keys, [kept](const Keystroke& stroke) { return !stroke.text.empty() || stroke.key != kept; });
}

bool Input::KeyPressed(Key key) {
    return std::ranges::any_of(state.keys,
                               [key](const Keystroke& stroke) { return stroke.text.empty() && stroke.key == key; });
}

void InputFeed::Press(Vec2 position, long pointer) {
    state.pendingEvents.emplace_back(PointerEvent{TouchPhase::Began, pointer, position});
}

void InputFeed::Move(Vec2 position, long pointer) {
    state.pendingEvents.emplace_back(PointerEvent{TouchPhase::Moved, pointer, position});
}

void InputFeed::Release(Vec2 position, long pointer) {
    state.pendingEvents.emplace_back(PointerEvent{TouchPhase::Ended, pointer, position});
}

void InputFeed::CancelTouches() {
    // Only the fingers go: what was typed still counts.
    std::erase_if(state.pendingEvents,
                  [](const InputEvent& event) { return std::holds_alternative<PointerEvent>(event); });
    for (long source : state.sources) state.pendingEvents.emplace_back(PointerEvent{TouchPhase::Canceled, source, {}});
}

void InputFeed::Scroll(float notches) { state.pendingWheel += notches; }

void InputFeed::Type(std::string text) {
    if (!text.empty()) state.pendingEvents.emplace_back(Keystroke{.text = std::move(text)});
}

void InputFeed::PressKey(Key key) { state.pendingEvents.emplace_back(Keystroke{.text = {}, .key = key}); }

void InputFeed::BeginFrame() {
    AgeTouches();
    state.pointerDelta = {};
    state.keys.clear();
    // A frame is handled fingers first, then keys. So a finger that comes after a keystroke waits for the next frame,
    // as one that has already landed or lifted does, and the keystrokes behind a waiting finger wait with it: letters
    // typed just before a tap elsewhere reach the field before the tap ends its editing, and letters typed just after
    // the tap that starts the editing reach the field after it.
    while (!state.pendingEvents.empty()) {
        InputEvent& next = state.pendingEvents.front();
        if (Keystroke* key = std::get_if<Keystroke>(&next)) {
            state.keys.push_back(std::move(*key));
        } else if (!state.keys.empty() || !Apply(std::get<PointerEvent>(next))) {
            break;
        }
        state.pendingEvents.pop_front();
    }
    if (!state.touches.empty()) MovePointer(state.touches[0].position);
    state.wheel = std::exchange(state.pendingWheel, 0.0f);
}

void InputFeed::Reset() { state = {}; }

}  // namespace hb
