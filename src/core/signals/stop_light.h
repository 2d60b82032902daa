#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/async/semaphore.h"
#include "platform/async/task.h"
#include "platform/text/text.h"
#include "platform/text/type_name.h"

namespace hb {
namespace detail {

/// The gate that both kinds of `StopLight` are built on. Pending waits share it, so it outlives its light.
struct Gate {
    Semaphore signal;
    bool finished = false;
    int subscribers = 0;
    std::int32_t completionTime = 0;
    bool hasTimedOut = false;

    bool IsCompleted() const { return signal.CurrentCount() == 0 && finished; }
    /// Counts a new wait in and returns its start; `EndWait` takes that back with the wait's outcome.
    std::int32_t BeginWait();
    void EndWait(std::int32_t start, bool released);
    /// Releases the waits. Returns false when the light had completed already.
    bool Open();
    void Rearm();
};

void LogLateSet(bool timedOut, bool hasFallback);
void LogLateResult(bool timedOut, bool hasFallback, const std::string& result);

/// What both kinds of `StopLight` share. Replacing or destroying a light cancels the routines that wait on it.
template <class State>
class StopLightBase {
public:
    StopLightBase() = default;
    StopLightBase(StopLightBase&& other) noexcept : state(std::exchange(other.state, std::make_shared<State>())) {}
    StopLightBase& operator=(StopLightBase&& other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~StopLightBase() { state->signal.CancelPending(); }

    /// A wait has ended and no permit is held: waits pass at once, and a further `Set` is late.
    bool IsCompleted() const { return state->IsCompleted(); }
    bool HasTimedOut() const { return state->hasTimedOut; }
    /// How long the last wait took, in milliseconds.
    std::int32_t CompletionTime() const { return state->completionTime; }

protected:
    /// The one wait behind `Signal`. It finishes with the light's result, if it carries one.
    template <class Result>
    static Task<Result> Wait(std::shared_ptr<State> light, int timeout) {
        if (light->IsCompleted()) {
            light->completionTime = 0;
        } else {
            const std::int32_t start = light->BeginWait();
            light->EndWait(start, co_await light->signal.Wait(timeout));
        }
        if constexpr (!std::is_void_v<Result>) co_return light->result;
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

template <class T>
struct LightState : Gate {
    T result{};
    std::function<void(T)> onTimeOut;
};

template <>
struct LightState<void> : Gate {
    std::function<void()> onTimeOut;
};

}  // namespace detail

/// A one-shot gate that carries a result: one side awaits `Signal`, the other calls `Set`. A `Set` before any wait
/// leaves a permit. The fallback never runs on a time-out (read `HasTimedOut`), only for a `Set` that comes late.
template <class T = void>
class StopLight : public detail::StopLightBase<detail::LightState<T>> {
public:
    Task<T> Signal(std::function<void(T)> fallback = {}, int timeout = kNoTimeout) {
        this->state->onTimeOut = std::move(fallback);
        return this->template Wait<T>(this->state, timeout);
    }

    void Set(T res) {
        auto& light = *this->state;
        light.result = res;
        if (light.Open()) return;
        detail::LogLateResult(light.hasTimedOut, light.onTimeOut != nullptr, ResultText(res));
        if (const auto fallback = light.onTimeOut) fallback(res);
    }

    /// Re-arms a completed light; does nothing to any other.
    void ReUse() {
        if (!this->IsCompleted()) return;
        this->state->Rearm();
        this->state->result = {};
        this->state->onTimeOut = nullptr;
    }

private:
    static std::string ResultText(const T& result) {
        if constexpr (std::is_arithmetic_v<T>) {
            return ToText(result);
        } else {
            return result ? NameOfType(typeid(*result)) : "";
        }
    }
};

/// The same gate without a result.
template <>
class StopLight<void> : public detail::StopLightBase<detail::LightState<void>> {
public:
    Task<> Signal(std::function<void()> fallback = {}, int timeout = kNoTimeout);
    void Set();
    /// Re-arms a completed light; of any other it only clears `HasTimedOut`.
    void ReUse();
};

}  // namespace hb
