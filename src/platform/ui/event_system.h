#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace hb {

struct Touch;

/// Turns touches into presses, drags and clicks, and keystrokes into edits, before the game's updates in each frame.
class EventSystem {
public:
    /// How many pixels a finger moves before its touch is a drag.
    static inline int pixelDragThreshold = 10;

    /// The control that was pressed last; a press on anything else clears it.
    static Ref<SceneObject> SelectedObject();
    static void SetSelectedObject(SceneObject* object);

    /// Whether the pointer is over something of the interface that takes touches.
    static bool IsPointerOverInterface();
    /// The topmost element that takes a touch at a screen position.
    static Ref<SceneObject> ObjectAt(Vec2 position);

    /// How long a change of the screen holds presses back once it has been drawn.
    static constexpr double kSettleSeconds = 0.6;
    /// How long a finger must rest after a held press before presses count again. Longer than the pause between the
    /// taps of a finger that taps on and on, even at an unhurried pace.
    static constexpr double kRestSeconds = 0.6;
    /// The screen changes under the fingers, as when a dialog comes up or a page that covered it goes. Presses that
    /// begin before the change has been on the screen for `seconds` reach nothing, so that a tap aimed at what was
    /// there cannot land on what is there now. The time runs from the first frame after the call: a slow frame that
    /// draws the change late does not shorten it. A press that is held back keeps the hold for `kRestSeconds` more
    /// after its finger lifts: a burst of taps aimed at what was there ends before one counts.
    static void HoldPresses(double seconds = kSettleSeconds);
    /// False while presses are held back.
    static bool TakesPresses();
    /// Whether the press that began this touch was held back. What reads touches itself, as the arena does, lets such
    /// a finger go by, so that a tap held back from the interface does not land beneath it instead.
    static bool HeldBack(const Touch& touch);

    /// Handles this frame's input. The frame loop calls it.
    static void Update();
};

}  // namespace hb
