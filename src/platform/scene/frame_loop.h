#pragma once

#include <cstdint>
#include <functional>

#include "platform/async/clock.h"
#include "platform/async/event.h"

namespace hb {

/// Where the platform's systems take their turn in a frame, in order.
enum class FramePhase : std::uint8_t {
    Input,       ///< Touches and keys are read.
    Interface,   ///< They become presses, drags and clicks.
    Io,          ///< Finished transfers; then the scheduler's round, scene loads and start steps.
    Physics,     ///< Once per fixed step, after the components' fixed updates.
    Navigation,  ///< After the components' updates; then the named invokes.
    Tweens,
    Animation,  ///< Then the late updates, and destruction.
    Effects,    ///< What follows the final poses: particles, trails, layout, sound.
    Draw,
};

/// Game time, as of the start of the current frame.
class Time {
public:
    /// Scaled seconds since the last frame; inside a fixed step, the step's length.
    static float Delta() { return delta; }
    static float UnscaledDelta() { return unscaledDelta; }
    /// Scaled seconds since the start.
    static float Now() { return static_cast<float>(now); }
    static double PreciseNow() { return now; }
    static std::int64_t FrameCount() { return frameCount; }

    static float Scale() { return scale; }
    /// 0 stops game time. A negative or non-finite value is refused.
    static void SetScale(float value);

private:
    friend class FrameLoop;

    static inline float delta = 0;
    static inline float unscaledDelta = 0;
    static inline double now = 0;
    static inline std::int64_t frameCount = 0;
    static inline float scale = 1;
};

/// Runs the frames, and tells components when the application pauses, resumes and quits.
class FrameLoop {
public:
    static void Subscribe(FramePhase phase, std::function<void()> system);

    /// Runs one frame for the time that `Clock` has moved since the last.
    static void Step();

    /// Why the application is paused: it is in the background, or something has taken the whole screen from it.
    enum class PauseCause : std::uint8_t { Background = 1, ScreenTaken = 2 };

    /// Sets or ends one cause. The application stays paused while any cause holds, and `OnApplicationPause` is called
    /// on the components of active objects only when that changes. Frames go on.
    static void SetPaused(bool paused, PauseCause cause = PauseCause::Background);
    static bool IsPaused();

    /// Asks whoever runs the frames to stop.
    static void Quit();
    static bool IsQuitting();
    /// Calls `OnApplicationQuit`, destroys every object and drops every waiting routine.
    static void Shutdown();
};

}  // namespace hb
