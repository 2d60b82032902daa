/*
 * Lets callers fade the ability bar without holding it: creation stores the bar in `Instance`, and
 * one created later takes its place.
 */
#pragma once

#include "platform/scene/component.h"

namespace hb {

class CanvasGroup;

/// The bar of ability buttons.
class ButtonAbilityBar : public Component {
public:
    static inline Ref<ButtonAbilityBar> Instance;

    Ref<CanvasGroup> canvasGroup;

    static void SetAlpha(float value);

    void Describe(Bindings& bind) override;
    void OnCreate() override { Instance = this; }
};

}  // namespace hb
