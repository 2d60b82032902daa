#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/math/math.h"

namespace hb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are in pixels from the bottom left of the screen.
struct Touch {
    int fingerId = 0;
    Vec2 position{};
    Vec2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

/// The keys that the game and its text fields react to. `Back` is the device's back key (Escape).
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Tab };

/// One keystroke: UTF-8 text, or an editing key when `text` is empty.
struct Keystroke {
    std::string text;
    Key key = Key::Enter;
};

/// What the player did in this frame. The mouse is a finger while its left button is down.
class Input {
public:
    /// A finger shows one phase a frame, so even the quickest tap is seen as Began and then Ended.
    static std::span<const Touch> Touches();

    /// The pointer is the first finger, or the hovering mouse when there is none.
    static Vec2 PointerPosition();
    static bool PointerPressed();
    static bool PointerHeld();
    static bool PointerReleased();
    /// Pointer movement in this frame, a tenth of a unit for each pixel.
    static Vec2 PointerAxes();
    /// Wheel movement in this frame, a tenth of a unit for each notch; positive is away from the player.
    static float WheelAxis();

    static bool KeyPressed(Key key);
    /// This frame's keystrokes in the order they were made.
    static std::span<const Keystroke> Keystrokes();
    /// Hides this frame's keystrokes from whatever runs later, once a text field has used them, but for `kept`.
    static void ConsumeKeystrokes(std::optional<Key> kept = std::nullopt);
};

/// Where input comes from: the window feeds it, and so do tests. Events show in `Input` from the next frame on, in the
/// order they were fed: a finger that lands or lifts after a keystroke, or twice in a frame, shows a frame later.
class InputFeed {
public:
    /// `pointer` is any number that tells the sources apart; fingers get the lowest free id when they land.
    static void Press(Vec2 position, long pointer = 0);
    /// Moves a finger, or the hovering pointer when that finger is not down.
    static void Move(Vec2 position, long pointer = 0);
    static void Release(Vec2 position, long pointer = 0);
    static void CancelTouches();
    static void Scroll(float notches);
    static void Type(std::string text);
    static void PressKey(Key key);

    /// Publishes what was fed since the last call. The application calls it before each frame.
    static void BeginFrame();
    static void Reset();
};

}  // namespace hb
