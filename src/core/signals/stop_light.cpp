/*
 * Counts waits in and out of a semaphore, and decides whether a `Set` opens the light or comes too
 * late. `Signal` stores the fallback and hands the shared state to the wait, which runs between
 * `BeginWait` and `EndWait`. `Set` goes through `Open`: true ends the matter, false leads to a log
 * line and the stored fallback. `ReUse` re-arms a light once it has completed.
 */
#include "core/signals/stop_light.h"

#include "platform/async/clock.h"
#include "platform/io/log.h"

namespace hb {
namespace detail {

std::int32_t Gate::BeginWait() {
    ++subscribers;
    return Clock::TickCount();
}

void Gate::EndWait(std::int32_t start, bool released) {
    hasTimedOut = !released;
    completionTime = Clock::TicksBetween(start, Clock::TickCount());
    finished = true;
    // A wait that began between the `Set` and now was not counted in it.
    if (released) signal.ReleasePending();
}

bool Gate::Open() {
    if (IsCompleted()) {
        // One wait's time-out completes the light, but must not strand the others.
        signal.ReleasePending();
        return false;
    }
    // With three waits counted in, three permits go out. With none, a single permit stays behind
    // and lets a later wait pass at once.
    signal.Release(std::max(subscribers, 1));
    return true;
}

void Gate::Rearm() {
    finished = false;
    hasTimedOut = false;
    subscribers = 0;
}

void LogLateSet(bool timedOut, bool hasFallback) {
    Log::Info("[DEBUG] StopLight was set but the object has {}{}", timedOut ? "timed out!" : "already finished.",
              hasFallback ? " Invoking fallback action" : "");
}

void LogLateResult(bool timedOut, bool hasFallback, const std::string& result) {
    const std::string outcome =
        hasFallback ? " Invoking timeout action with the result [" + result + "]"
                    : " Result [" + result + "] is lost because there was no callback provided in the constructor!";
    Log::Info("[DEBUG] StopLight result was set but the object has {}{}", timedOut ? "timed out!" : "finished.",
              outcome);
}

}  // namespace detail

Task<> StopLight<void>::Signal(std::function<void()> fallback, int timeout) {
    state->onTimeOut = std::move(fallback);
    return Wait<void>(state, timeout);
}

void StopLight<void>::Set() {
    if (state->Open()) return;
    detail::LogLateSet(state->hasTimedOut, state->onTimeOut != nullptr);
    // The call runs on a copy, since a fallback that calls `ReUse` or `Signal` would replace the
    // stored function while it is still running.
    if (const auto fallback = state->onTimeOut) fallback();
}

void StopLight<void>::ReUse() {
    state->hasTimedOut = false;
    if (!IsCompleted()) return;
    state->Rearm();
    state->onTimeOut = nullptr;
}

}  // namespace hb
