/*
 * Counts updates and, once an interval has passed, turns the count into a frame rate and starts
 * again.
 */
#include "devtools/debug/debug_fps.h"

#include <cmath>

#include "platform/async/clock.h"
#include "platform/scene/bindings.h"
#include "platform/ui/text.h"

namespace hb {

void DebugFPS::Describe(Bindings& bind) { HB_FIELDS(bind, updateInterval, text); }

void DebugFPS::OnCreate() {
    frames = 0;
    lastInterval = Clock::Seconds();
}

void DebugFPS::OnUpdate() {
    ++frames;
    const double now = Clock::Seconds();
    if (now <= lastInterval + updateInterval) return;
    // Divides by the time really passed: 31 frames in 0.51 seconds show as 61.
    fps = static_cast<float>(frames / (now - lastInterval));
    frames = 0;
    lastInterval = now;
    if (skipFirst && text) text->text = std::to_string(std::lround(fps)) + " FPS";
    skipFirst = true;
}

}  // namespace hb
