#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/async/lifetime.h"

namespace hb {

/// Thrown into a routine that awaits a cancelled task. It ends that routine in turn and is never logged.
class TaskCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "the task was cancelled"; }
};

namespace detail {

/// What a task's handles, its coroutine (if it has one) and those who await it share.
class TaskCore : public std::enable_shared_from_this<TaskCore> {
public:
    bool IsDone() const { return done; }
    void Finish();
    /// A failure that nobody awaits by the next round of the scheduler is logged.
    void Fail(std::exception_ptr failure);
    void Cancel();
    void RethrowFailure();
    void AddWaiter(TaskCore& waiter) { waiters.push_back(waiter.shared_from_this()); }

    void BeginRoutine(std::coroutine_handle<> coroutine, const std::type_info* ownerType);
    void EndRoutine();
    void Resume();
    static void DestroyAllRoutines();

private:
    std::coroutine_handle<> routine;
    const std::type_info* owner = nullptr;
    std::vector<std::shared_ptr<TaskCore>> waiters;
    std::exception_ptr error;
    bool done = false;
    bool cancelled = false;
    bool errorSeen = false;
};

template <class T>
struct TaskState : TaskCore {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;
};

template <class T>
struct PromiseResult {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    void return_value(T value) {  // NOLINT(readability-identifier-naming)
        state->result = std::move(value);
        state->Finish();
    }
};

template <>
struct PromiseResult<void> {
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();

    void return_void() { state->Finish(); }  // NOLINT(readability-identifier-naming)
};

}  // namespace detail

// NOLINTBEGIN(readability-identifier-naming): the language fixes the names of the coroutine protocol.

/// The result of a routine, to be awaited any number of times or simply dropped. A routine runs inside its call up to
/// its first real wait, and is resumed from the scheduler, never inside the call that releases it. Awaiting a finished
/// task goes straight on. A member routine of an `Object` keeps the object's memory alive, but the object may be
/// destroyed during any wait: check `IsAlive()`.
template <class T = void>
class Task {
public:
    class promise_type : public detail::PromiseResult<T> {
    public:
        promise_type() = default;
        template <class Self, class... Args>
            requires std::derived_from<std::remove_const_t<Self>, Object>
        explicit promise_type(Self& self, Args&... /*args*/)
            : keepAlive(self.weak_from_this().lock()), ownerType(&typeid(self)) {}
        ~promise_type() { this->state->EndRoutine(); }

        Task get_return_object() {
            this->state->BeginRoutine(std::coroutine_handle<promise_type>::from_promise(*this), ownerType);
            return Task(this->state);
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->state->Fail(std::current_exception()); }

    private:
        std::shared_ptr<const Object> keepAlive;
        const std::type_info* ownerType = nullptr;
    };

    /// Stands for no routine at all, and counts as done.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state(std::move(state)) {}

    bool IsDone() const { return !state || state->IsDone(); }
    /// The routine is never resumed, and those who await it end with it.
    void Cancel() {
        if (state) state->Cancel();
    }
    /// The value of a finished task. Throws what the task failed with.
    T Result() const {
        if (state) state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            if (!state || !state->result) throw std::logic_error("the task has no result yet");
            return *state->result;
        }
    }

    struct Awaiter;
    Awaiter operator co_await() const { return {*this}; }

private:
    std::shared_ptr<detail::TaskState<T>> state;
};

template <class T>
struct Task<T>::Awaiter {
    Task task;

    bool await_ready() const { return task.IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        task.state->AddWaiter(*waiter.promise().state);
    }
    T await_resume() const { return task.Result(); }
};

// NOLINTEND(readability-identifier-naming)

/// A task that is finished by hand. Copies share the task; when the last one goes without a result, it is cancelled.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(shared->state); }
    bool IsDone() const { return shared->state->IsDone(); }

    /// Only the first result counts; later ones return false.
    template <class... Value>
    bool SetResult(Value&&... value) const {
        if (IsDone()) return false;
        shared->state->result.emplace(std::forward<Value>(value)...);
        shared->state->Finish();
        return true;
    }

private:
    struct Shared {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        ~Shared() { state->Cancel(); }
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

/// Waits for milliseconds of real time, whatever the time scale.
Task<> Delay(std::int64_t milliseconds);
Task<> NextFrame();

}  // namespace hb
