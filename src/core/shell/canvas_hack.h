#pragma once

#include <array>
#include <optional>

#include "platform/ui/rect.h"

namespace hb {

/// Fixed corrections of single pages for four bands of screen shapes. Each is applied once, by the component that it
/// is named after.
class CanvasHack {
public:
    /// One value for each band: height to width above 2.15, above 1.75, above 1.55, and below 1.35.
    template <class T>
    using PerBand = std::array<T, 4>;

    /// How far the top bars move down on the tallest screens, to clear a notch.
    static constexpr float kNotch = 64;

    /// None for the shapes from 1.35 to 1.55, which need no correction.
    static std::optional<size_t> Band();
    static bool HasNotch() { return Band() == 0; }
    static void SetY(Ref<Rect> rect, const PerBand<float>& y);

    static float PageRotate(float offset);
    static void CameraHack(Ref<Rect> rectCamera);
    static void PageStart(Ref<Rect> rect);
    static int32_t PageGarage(Ref<Rect> rectMenuTankSkins);
    static void AbilityProgression(Ref<Rect> rectPlayerAndTank, Ref<Rect> rectAbilities);
    static void PageSocial(Ref<Rect> rectTabs, Ref<Rect> rectPages);
    static void PageGame(Ref<Rect> topBarRect, Ref<Rect> abilityBarRect);
    static void WealthBar(Ref<Rect> rect, Ref<SceneObject> hackBlackTopBar);
    static void JoinedPlayers(Ref<Rect> rect) { ClearNotch(rect); }
    static void MiniMap(Ref<Rect> rectMiniMap) { ClearNotch(rectMiniMap); }
    static void MyTankSelector(Ref<Rect> rect) { ClearNotch(rect); }
    /// The lag note, which hangs below the match's top bar.
    static void CanvasGame(Ref<Rect> rectLagPane) { ClearNotch(rectLagPane); }
    static void CanvasManager(Ref<Rect> rectLoungeMenu);

private:
    static void ClearNotch(Ref<Rect> rect);
};

}  // namespace hb
