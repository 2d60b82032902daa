#include "core/signals/scheduler_signal.h"

namespace hb {

Task<bool> SchedulerSignal::Wait(int timeout) { return Wait(state, timeout); }

Task<bool> SchedulerSignal::Wait(std::shared_ptr<State> state, int timeout) {
    state->inProgress = true;
    state->interrupted = false;
    state->stopLight.ReUse();
    co_await state->stopLight.Signal({}, timeout);
    const bool cutShort = !state->stopLight.HasTimedOut();
    state->stopLight.ReUse();
    state->inProgress = false;
    co_return cutShort;
}

void SchedulerSignal::Interrupt() {
    // A second interruption of the same wait would leave a permit that cuts the next one short.
    if (!state->inProgress || state->interrupted) return;
    state->stopLight.Set();
    state->interrupted = true;
}

}  // namespace hb
