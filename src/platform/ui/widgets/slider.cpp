/*
 * Turns a finger's place along the track into a value, and the value into the look of the fill and
 * the handle. Presses and drags both go through `OnDrag` to `SetValue`.
 */
#include "platform/ui/widgets/slider.h"

#include "platform/scene/bindings.h"
#include "platform/ui/image.h"

namespace hb {

void Slider::Describe(Bindings& bind) {
    Widget::Describe(bind);
    HB_FIELDS(bind, value, min, max, wholeNumbers, onChange, fill, handle);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping and rounding, so dragging on past an end raises nothing.
    if (value != before) onChange.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Written so that a NaN fails the comparison and becomes `min`.
    value = newValue > min ? std::min(newValue, max) : min;
    if (wholeNumbers) value = std::round(value);
    const float fraction = InverseLerp(min, max, value);
    if (fill) fill->fillAmount = fraction;
    if (handle) handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

void Slider::OnDrag(Vec2 position) {
    const Ref<SceneObject> track = handle ? handle->object->Parent() : object;
    const std::optional<Vec2> point = ToLocal(*track, position);
    if (!point || !IsInteractable()) return;
    const Area area = Rect::Of(track)->LocalArea();
    // On a track from -100 to 100, a point at 50 gives 0.75; with values from 0 to 10 that is 7.5,
    // or 8 in whole numbers.
    SetValue(Lerp(min, max, InverseLerp(area.min.x, area.max.x, point->x)));
}

}  // namespace hb
