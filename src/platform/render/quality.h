#pragma once

#include <algorithm>

namespace hb {

/// The settings that trade looks for speed.
class Quality {
public:
    static constexpr int kHighest = 2;

    /// Level 0 draws no shadows, 1 adds them, and 2 also smooths edges where the device can afford it.
    static int Level() { return level; }
    static void SetLevel(int value) { level = std::clamp(value, 0, kHighest); }

    /// The share of the screen's width and height at which cameras draw. Overlay canvases are never scaled.
    static float RenderScale() { return renderScale; }
    static void SetRenderScale(float value) { renderScale = std::clamp(value, 0.25f, 2.0f); }

    /// Frames a second that the application aims for; 0 is unlimited.
    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int value) { targetFrameRate = std::max(value, 0); }

private:
    static inline int level = kHighest;
    static inline float renderScale = 1;
    static inline int targetFrameRate = 60;
};

}  // namespace hb
