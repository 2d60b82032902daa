#pragma once

#include "core/gfx_settings.h"
#include "platform/ui/rect.h"

namespace hb {

/// Gives an element an anchored y of its own for each band of screen shapes; see `CanvasHack`.
class RatioUI : public Component {
public:
    float offsetRatio2_15 = 0;
    float offsetRatio1_75 = 0;
    float offsetRatio1_55 = 0;
    float offsetRatio1_35 = 0;
    /// Its own unless set.
    Ref<Rect> rect;

    void Describe(Bindings& bind) override;
    void OnStart() override;
};

/// Scales the distance after which a touch is a drag with the screen's density.
class DragThreshold : public Component {
public:
    void OnCreate() override;
};

/// Removes a decoration at low quality.
class DestroyOnGfxSettings : public Component {
public:
    EnumGfxSettings destroyOnGfxSettings = EnumGfxSettings::low;

    void Describe(Bindings& bind) override;
    void OnCreate() override;
};

/// Switches itself off at low quality.
class DisableOnGfxSettings : public Component {
public:
    EnumGfxSettings disableOnGfxSettings = EnumGfxSettings::low;

    void Describe(Bindings& bind) override;
    void OnCreate() override;
};

}  // namespace hb
