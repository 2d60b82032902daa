#pragma once

#include "platform/scene/frame_loop.h"

namespace hb {

/// Runs frames on the virtual clock, each one fixed step long unless told otherwise.
inline void RunFrames(int count = 1, double millisecondsEach = kFixedStepMilliseconds) {
    for (int frame = 0; frame < count; ++frame) {
        Clock::Advance(millisecondsEach);
        FrameLoop::Step();
    }
}

/// Runs frames until exactly this much time has passed.
inline void RunFor(int milliseconds) {
    RunFrames(milliseconds / kFixedStepMilliseconds);
    if (const int rest = milliseconds % kFixedStepMilliseconds; rest > 0) RunFrames(1, rest);
}

}  // namespace hb
