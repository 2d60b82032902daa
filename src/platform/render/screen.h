#pragma once

#include "platform/math/math.h"

namespace hb {

/// The size of the window's drawing area. Screen positions are pixels from its bottom left.
class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static Vec2 Size() { return {static_cast<float>(width), static_cast<float>(height)}; }
    static float Dpi() { return dpi; }

    /// Called by the window, and by tests that run without one.
    static void SetSize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
    }
    static void SetDpi(float value) { dpi = value; }

private:
    static inline int width = 540;
    static inline int height = 960;
    static inline float dpi = 160;
};

}  // namespace hb
