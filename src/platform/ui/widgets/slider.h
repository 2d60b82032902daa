#pragma once

#include "platform/ui/widgets/widget.h"

namespace hb {

class Image;

/// Picks a number by dragging sideways. The handle travels the width of its parent.
class Slider : public Widget {
public:
    float Value() const { return value; }
    /// Clamps and rounds it, and raises `onChange` when that differs from the old value.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnPress(Vec2 position) override { OnDrag(position); }
    bool TakesDrag(Vec2 /*offset*/) const override { return IsInteractable(); }
    void OnDrag(Vec2 position) override;
    void Describe(Bindings& bind) override;
    void OnEnable() override { SetValueWithoutNotify(value); }

    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    Event<float> onChange;
    Ref<Image> fill;
    Ref<Rect> handle;

private:
    float value = 0;
};

}  // namespace hb
