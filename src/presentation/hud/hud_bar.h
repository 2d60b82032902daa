#pragma once

#include "platform/ui/canvas.h"

namespace hb {

/// Fades a bar of buttons. One that can hardly be seen takes no touches.
inline void FadeBar(CanvasGroup& bar, float alpha) {
    constexpr float kFaintestTouchable = 0.1F;
    bar.alpha = alpha;
    bar.blocksRaycasts = bar.interactable = alpha >= kFaintestTouchable;
}

}  // namespace hb
