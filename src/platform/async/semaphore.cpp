/*
 * A wait that finds no permit becomes a queued completion source, finished by a release or by its
 * timer, whichever comes first.
 */
#include "platform/async/semaphore.h"

#include "platform/async/scheduler.h"

namespace hb {

Task<bool> Semaphore::Wait(int timeoutMilliseconds) {
    const auto wait = std::make_shared<CompletionSource<bool>>();
    if (permits > 0) {
        --permits;
        wait->SetResult(true);
        return wait->GetTask();
    }

    std::erase_if(waits, [](const auto& earlier) { return earlier->IsDone(); });
    waits.push_back(wait);
    if (timeoutMilliseconds >= 0) {
        Scheduler::PostAfter(timeoutMilliseconds, [weak = std::weak_ptr(wait)] {
            if (const auto pending = weak.lock()) pending->SetResult(false);
        });
    }
    return wait->GetTask();
}

void Semaphore::Release(int count) {
    for (; count > 0 && !waits.empty(); waits.pop_front()) {
        // A wait that has already timed out refuses the result and costs no permit: releasing 2 to
        // one expired and one live wait leaves 1 held.
        if (waits.front()->SetResult(true)) --count;
    }
    permits += count;
}

void Semaphore::ReleasePending() {
    for (const auto& wait : std::exchange(waits, {})) wait->SetResult(true);
}

}  // namespace hb
