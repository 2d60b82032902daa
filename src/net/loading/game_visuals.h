#pragma once

namespace hb {

/// The loading bar of the pre-game page, counted in steps.
struct GameVisuals {
    static inline float LoadCount = 20;
    static inline float LoadedCount = 0;

    /// Starts again, with `lCount` steps to go.
    static void SetNew(float lCount);
    static void AddLoadingProgress();
    static void ShowLoadingPanel(bool shown);
    /// Hides the whole page.
    static void HidePreGamePage();
};

}  // namespace hb
