#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace hb {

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

    /// Handles this frame's input. The frame loop calls it.
    static void Update();
};

}  // namespace hb
