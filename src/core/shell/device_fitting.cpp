/*
 * Small components that adapt their object to the device once, as it is created or started:
 * position by screen shape, drag distance by density, and decorations by graphics quality.
 */
#include "core/shell/device_fitting.h"

#include <cmath>

#include "core/shell/canvas_hack.h"
#include "platform/render/screen.h"
#include "platform/scene/bindings.h"
#include "platform/ui/event_system.h"

namespace hb {
namespace {

constexpr float kDragPixelsAt100Dpi = 8;

}  // namespace

void RatioUI::Describe(Bindings& bind) {
    HB_FIELDS(bind, offsetRatio2_15, offsetRatio1_75, offsetRatio1_55, offsetRatio1_35, rect);
}

void RatioUI::OnStart() {
    CanvasHack::SetY(rect ? rect : Rect::Of(object),
                     {offsetRatio2_15, offsetRatio1_75, offsetRatio1_55, offsetRatio1_35});
}

void DragThreshold::OnCreate() {
    // Eight pixels at 100 dpi; at 320 dpi this gives 25.6, rounded to 26.
    EventSystem::pixelDragThreshold = static_cast<int>(std::nearbyint(Screen::Dpi() / 100 * kDragPixelsAt100Dpi));
}

void DestroyOnGfxSettings::Describe(Bindings& bind) { HB_FIELDS(bind, destroyOnGfxSettings); }

void DestroyOnGfxSettings::OnCreate() {
    if (CoversCurrentQuality(destroyOnGfxSettings)) object->Destroy();
}

void DisableOnGfxSettings::Describe(Bindings& bind) { HB_FIELDS(bind, disableOnGfxSettings); }

void DisableOnGfxSettings::OnCreate() {
    // Only this component is switched off; the object and its other components stay, unlike in
    // DestroyOnGfxSettings.
    if (CoversCurrentQuality(disableOnGfxSettings)) SetEnabled(false);
}

}  // namespace hb
