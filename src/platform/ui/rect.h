#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/ui/area.h"

namespace hb {

enum class Axis : std::uint8_t { X, Y };

/// Along which axes a rectangle takes the size of its content.
enum class Fit : std::uint8_t { None, Width, Height, Both };

/// A component that knows how large its object's content is.
class ContentSize {
public:
    virtual float ContentWidth() = 0;
    virtual float ContentHeight(float width) = 0;

protected:
    ~ContentSize() = default;
};

/// An object's rectangle, anchored in that of its parent. Units are the canvas's, y up.
///
/// The anchors are two corners given as fractions of the parent. The size is that of the box between them plus
/// `SizeDelta`, and the pivot lies `AnchoredPosition` away from the same fraction of that box. The object's own origin
/// is the pivot; moving the object moves the anchored position.
class Rect : public Component {
public:
    /// The object's rectangle. One that has none gets one that fills its parent.
    static Ref<Rect> Of(SceneObject* object);

    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 value);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { sizeDelta = value; }
    Vec2 AnchorMin() const { return anchorMin; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { pivot = value; }

    Vec2 Size() const;
    /// The rectangle in the object's own space.
    Area LocalArea() const;
    bool Fits(Axis axis) const { return fit == Fit::Both || fit == (axis == Axis::X ? Fit::Width : Fit::Height); }
    /// The size it asks of a layout: its own where it has one, else its content's.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

    /// For the parent's layout: replaces the anchoring by a place measured from the parent's bottom left corner.
    void SetSlot(const Area& place) { slot = {place, object->Parent()}; }
    /// Moves the object to where the rectangle is. Canvases do it every frame.
    void Apply();

    void Describe(Bindings& bind) override;
    void OnCreate() override;

    Fit fit = Fit::None;
    /// The least size that a layout or `fit` gives it.
    Vec2 minSize{};
    /// Its share of the room that is left in a row or column.
    float flex = 0;
    bool ignoreLayout = false;

private:
    struct Slot {
        Area place;
        Ref<SceneObject> parent;
    };
    struct Applied {
        Vec2 position;
        Ref<SceneObject> parent;
    };

    bool HasSlot() const { return slot.parent && slot.parent == object->Parent(); }
    Area ParentArea() const;
    void AdoptMove();

    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{};
    Slot slot;
    std::optional<Applied> applied;
};

}  // namespace hb
