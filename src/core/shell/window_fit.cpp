/*
 * Works out how far a window must shrink and shift to sit between the bars that are showing.
 * `WindowScaleBetweenBars` moves the panel itself but only returns the scale, which is left to the
 * caller to apply.
 */
#include "core/shell/window_fit.h"

#include <algorithm>

#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "lounge/wealth/wealth_bar.h"
#include "platform/ui/rect.h"

namespace hb {
namespace {

/// Canvas units kept free between a window and the bars or the sides of the screen.
constexpr float kWindowMargin = 12;

}  // namespace

Vec2 ShownBands() {
    const Vec2 bands = CanvasLounge::CoveredBands();
    const bool wealthShown = WealthBar::Instance && WealthBar::Instance->object->IsActiveInHierarchy();
    const bool menuShown = CanvasManager::loungeMenu && CanvasManager::loungeMenu->IsActiveInHierarchy();
    return {wealthShown ? bands.x : 0, menuShown ? bands.y : 0};
}

float WindowScaleBetweenBars(SceneObject& panel) {
    const Ref<Rect> rect = Rect::Of(&panel);
    const Ref<SceneObject> holder = panel.Parent();
    if (!holder) return 1;
    const Vec2 room = Rect::Of(holder)->Size();
    const Vec2 bands = ShownBands();
    const float top = bands.x;
    const float bottom = bands.y;
    // With 100 covered above and 60 below this gives -20, half the difference.
    rect->SetAnchoredY((bottom - top) / 2);
    const Vec2 size = rect->Size();
    if (size.x <= 0 || size.y <= 0) return 1;
    const float across = (room.x - 2 * kWindowMargin) / size.x;
    // With those bands, a panel 700 high in a room 800 high gets (800 - 160 - 24) / 700 = 0.88.
    const float up = (room.y - top - bottom - 2 * kWindowMargin) / size.y;
    // The floor of 0.1 keeps the scale positive when the bars leave no room.
    return std::clamp(std::min(across, up), 0.1F, 1.0F);
}

}  // namespace hb
