#pragma once

#include <deque>
#include <memory>

#include "platform/async/task.h"

namespace hb {

/// The time-out of a wait that has none.
inline constexpr int kNoTimeout = -1;

/// A counting semaphore for routines on the main thread. Destroying it cancels the pending waits.
class Semaphore {
public:
    explicit Semaphore(int permits = 0) : permits(permits) {}

    /// Gives true once a permit is taken, false if `timeoutMilliseconds` pass first.
    Task<bool> Wait(int timeoutMilliseconds = kNoTimeout);
    /// Each permit goes to the oldest pending wait, or is held when there is none.
    void Release(int count = 1);
    /// Ends every pending wait as if it had taken a permit, and holds none.
    void ReleasePending();
    void CancelPending() { waits.clear(); }
    int CurrentCount() const { return permits; }

private:
    int permits;
    std::deque<std::shared_ptr<CompletionSource<bool>>> waits;
};

}  // namespace hb
