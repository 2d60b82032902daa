#pragma once

#include <cstdint>
#include <functional>

namespace hb {

/// The main thread's queue of things to do later. The frame loop runs it once a frame, after input and I/O.
class Scheduler {
public:
    using Action = std::function<void()>;

    /// Runs the action in this frame's round if that is still going on, else in the next.
    static void Post(Action action);
    static void PostNextFrame(Action action);
    /// Runs the action in the first round after so many milliseconds of real time, and never in the current one.
    static void PostAfter(std::int64_t milliseconds, Action action);

    /// One round: everything that is due, then whatever that posts.
    static void Run();
    /// Drops everything that is queued and every suspended routine.
    static void Clear();
};

}  // namespace hb
