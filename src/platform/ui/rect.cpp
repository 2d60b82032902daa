/*
 * Works out where an object's rectangle lies in its parent's and moves the object there. Describe
 * turns the written anchor, size and margin into anchors, `sizeDelta` and `anchoredPosition`; Size
 * and LocalArea derive the rectangle from these on demand, asking up the chain of parents where
 * anchors stretch. Apply writes the position to the object and remembers it, so that AdoptMove can
 * later tell how far other code has moved the object.
 */
#include "platform/ui/rect.h"

#include "platform/scene/bindings.h"
#include "platform/ui/canvas.h"

namespace hb {

HB_ENUM(Fit, None, Width, Height, Both)

namespace {

/// Reads a place, "fill", "fill-" and an edge or axis to stretch along, or `[left, bottom, right, top]`.
Area ReadAnchors(const Json& json) {
    constexpr std::string_view kStretch = "fill-";
    if (json.IsArray() && json.AsArray().size() == 4) {
        const auto corners = ReadStrict<Vec4>(json);
        return {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    if (json == Json("fill")) return {{0, 0}, {1, 1}};
    // The two axis names must be matched before the general "fill-" prefix, which they also start
    // with.
    if (json == Json("fill-x")) return {{0, 0.5f}, {1, 0.5f}};
    if (json == Json("fill-y")) return {{0.5f, 0}, {0.5f, 1}};
    if (json.IsString() && json.AsString().starts_with(kStretch)) {
        const Vec2 edge = ReadStrict<Alignment>(json.AsString().substr(kStretch.size())).fraction;
        // An edge centred in x, such as (0.5, 1), stretches across the width at that height. Other
        // edges stretch over the full height at their x.
        return edge.x == 0.5f ? Area{{0, edge.y}, {1, edge.y}} : Area{{edge.x, 0}, {edge.x, 1}};
    }
    const Vec2 point = ReadStrict<Alignment>(json).fraction;
    return {point, point};
}

}  // namespace

Ref<Rect> Rect::Of(SceneObject* object) {
    const Ref<SceneObject> checked = object;
    if (const Ref<Rect> rect = checked->GetComponent<Rect>()) return rect;
    const Ref<Rect> added = checked->AddComponent<Rect>();
    added->anchoredPosition = checked->LocalPosition();
    return added;
}

void Rect::Describe(Bindings& bind) {
    Json anchor;
    std::optional<Alignment> pivot;
    std::optional<Vec2> size;
    Vec2 pos{};
    Insets margin;
    HB_FIELDS(bind, anchor, pivot, size, pos, margin, fit, minSize, flex, ignoreLayout);

    // With a size but no anchor the rectangle sits in the middle; with neither it fills the
    // parent.
    const Area anchors = ReadAnchors(!anchor.IsNull() ? anchor : Json(size ? "center" : "fill"));
    anchorMin = anchors.min;
    anchorMax = anchors.max;
    this->pivot = pivot ? pivot->fraction : anchors.Center();
    // A margin shrinks the rectangle where it stretches, and elsewhere moves it off the edge it is anchored to.
    const Vec2 stretches = glm::sign(anchors.Size());
    // `stretches` is 1 on axes where the anchors lie apart and 0 elsewhere, so `size` has no
    // effect on a stretched axis.
    sizeDelta = size.value_or(Vec2(0)) * (1.0f - stretches) - margin.Total() * stretches;
    // Filling a width of 200 with margins of 10 left and 30 right gives a delta of -40 and a
    // position of 10 - 40 * 0.5 = -10, so the rectangle runs from 10 to 170. Anchored to the right
    // edge with pivot 1, the same margins give -30.
    anchoredPosition = pos + Vec2(margin.left, margin.bottom) - margin.Total() * this->pivot;
    if (object) anchoredPosition += Vec2(object->LocalPosition());
}

// A plain object that only groups elements is treated as filling its own parent.
void Rect::OnCreate() {
    const Ref<SceneObject> parent = object->Parent();
    // Without a Rect on the parent, ParentArea would have only a default Area to offer.
    if (parent && parent->GetComponentInParent<Canvas>()) Of(parent);
}

Vec2 Rect::AnchoredPosition() {
    AdoptMove();
    return anchoredPosition;
}

void Rect::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    // Forgets the last applied place, or Apply would add any move made since then to the new
    // value.
    applied.reset();
    Apply();
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

Area Rect::ParentArea() const {
    const Ref<SceneObject> parent = object->Parent();
    const Ref<Rect> rect = parent ? parent->GetComponent<Rect>() : nullptr;
    return rect ? rect->LocalArea() : Area{};
}

Vec2 Rect::Size() const {
    if (HasSlot()) return slot.place.Size();
    Vec2 size = sizeDelta;
    // Anchors at a single point need nothing from the parent, so the walk up is spared.
    if (anchorMin != anchorMax) size += ParentArea().Size() * (anchorMax - anchorMin);
    if (Fits(Axis::X)) size.x = PreferredWidth();
    // Height comes after width, since wrapped content is as tall as its width makes it.
    if (Fits(Axis::Y)) size.y = PreferredHeight(size.x);
    return glm::max(size, Vec2(0));
}

Area Rect::LocalArea() const {
    const Vec2 size = Size();
    // The origin is the pivot: 100 by 40 with pivot (0.5, 1) runs from (-50, -40) to (50, 0).
    return {-size * pivot, size - size * pivot};
}

float Rect::PreferredWidth() const {
    // A margin on a stretched axis makes `sizeDelta` negative, which does not count as a size of
    // its own, so the content decides.
    if (sizeDelta.x > 0 && !Fits(Axis::X)) return std::max(minSize.x, sizeDelta.x);
    float width = minSize.x;
    for (const auto& component : object->ComponentsInPlace()) {
        if (auto* content = dynamic_cast<ContentSize*>(component.get()))
            width = std::max(width, content->ContentWidth());
    }
    return width;
}

float Rect::PreferredHeight(float width) const {
    if (sizeDelta.y > 0 && !Fits(Axis::Y)) return std::max(minSize.y, sizeDelta.y);
    float height = minSize.y;
    for (const auto& component : object->ComponentsInPlace()) {
        if (auto* content = dynamic_cast<ContentSize*>(component.get())) {
            height = std::max(height, content->ContentHeight(width));
        }
    }
    return height;
}

void Rect::AdoptMove() {
    // Under another parent the local position is measured from elsewhere, so the difference would
    // mean nothing.
    if (!applied || applied->parent != object->Parent()) return;
    const Vec2 position = object->LocalPosition();
    anchoredPosition += position - applied->position;
    // Moves the mark along so that the same move is not counted twice.
    applied->position = position;
}

void Rect::Apply() {
    AdoptMove();
    const Area parent = ParentArea();
    // A slot replaces anchors and offset alike, but only under the parent it was set for; HasSlot
    // ignores it after a change of parent.
    const Vec2 position = HasSlot() ? parent.min + slot.place.At(pivot)
                                    : parent.At(Area{anchorMin, anchorMax}.At(pivot)) + anchoredPosition;
    const Vec3 before = object->LocalPosition();
    if (Vec2(before) != position) object->SetLocalPosition({position, before.z});
    // Records the position read back from the object, which is what AdoptMove will compare with.
    applied = {object->LocalPosition(), object->Parent()};
}

}  // namespace hb
