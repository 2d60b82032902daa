#pragma once

#include "platform/ui/widgets/widget.h"

namespace hb {

/// Lets a finger move a child that is larger than this object, with inertia and springy ends. A `Mask` on the same
/// object hides the rest. Code may also move the content itself; the ends then pull it back in.
class ScrollView : public Widget {
public:
    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    /// These stop the movement, and count rows that were added in this frame.
    void SetVerticalNormalizedPosition(float value) { ScrollTo(Axis::Y, value); }
    void SetHorizontalNormalizedPosition(float value) { ScrollTo(Axis::X, value); }
    bool IsMoving() const;
    /// Scrolls as little as brings all of `child`, a descendant of the content, into view (the mask's window, where
    /// there is one), and never past the content's ends. Counts rows that were added in this frame.
    void ScrollIntoView(SceneObject& child) { ScrollIntoView(child, child); }
    /// The same for the whole stretch from `first` to `last`, such as the rows of one group. A stretch taller than the
    /// view shows its top.
    void ScrollIntoView(SceneObject& first, SceneObject& last);

    /// While it glides, a touch stops it instead of pressing a row.
    bool IsGliding() const;
    bool TakesPresses() const override { return false; }
    void Stop() { velocity = {}; }
    bool TakesDrag(Vec2 offset) const override;
    void OnBeginDrag(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnEndDrag() override { grip.reset(); }
    bool OnWheel(float amount) override;
    void PaintOver(Painter& painter, const Area& area) override;

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    /// A direct child; the first one unless set.
    Ref<Rect> content;
    bool horizontal = false;
    bool vertical = true;
    /// Shows how far along a vertical list is.
    bool bar = true;

private:
    struct Grip {
        Vec2 finger, content;
    };

    /// The anchored positions at which the content covers the view.
    Area Range() const;
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    /// Where a descendant of the content lies in this object's own space.
    Area PlaceOf(SceneObject& child) const;
    void ScrollTo(Axis axis, float normalized);

    std::optional<Grip> grip;
    Vec2 velocity{};
};

}  // namespace hb
