#pragma once

#include <optional>

#include "platform/ui/rect.h"

namespace hb {

class Painter;

/// Something that reacts to fingers anywhere in its rectangle or on its children. Positions are in screen pixels.
class Widget : public Component {
public:
    /// Its own switch is on, and so is that of every canvas group above it.
    bool IsInteractable() const;

    /// False lets presses go on to the widget above, as a scroll view's do.
    virtual bool TakesPresses() const { return true; }
    virtual void OnPress(Vec2 /*position*/) {}
    /// Follows every `OnPress`, however the touch ends.
    virtual void OnRelease() {}
    /// The finger lifted over the widget it pressed, and nothing else took the touch as a drag.
    virtual void OnClick(Vec2 /*position*/) {}

    /// Asked, from the touched widget upwards, once the finger has moved `offset` past the drag threshold.
    virtual bool TakesDrag(Vec2 /*offset*/) const { return false; }
    virtual void OnBeginDrag(Vec2 /*position*/) {}
    virtual void OnDrag(Vec2 /*position*/) {}
    virtual void OnEndDrag() {}
    /// True when it used the wheel's movement.
    virtual bool OnWheel(float /*amount*/) { return false; }

    /// Scales how the object and its children look, leaving the pose to the game.
    virtual Vec2 Squash() const { return Vec2(1); }
    /// Paints over the object's children.
    virtual void PaintOver(Painter& /*painter*/, const Area& /*area*/) {}

    void Describe(Bindings& bind) override;
    void OnCreate() override { Rect::Of(object); }

    /// Off: it ignores touches and is drawn grey.
    bool interactable = true;
    /// How far outside its rectangle it can still be touched.
    float reach = 0;

protected:
    /// A screen position in the space of an object on this widget's canvas.
    std::optional<Vec2> ToLocal(const SceneObject& element, Vec2 position) const;
};

}  // namespace hb
