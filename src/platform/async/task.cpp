/*
 * Carries a task from its start to its end. Finishing, failing and cancelling all mark it done and
 * post its waiters to the scheduler, so no waiter resumes inside the call that released it.
 * Suspended routines are also kept in a set, through which they can be destroyed together.
 */
#include "platform/async/task.h"

#include <unordered_set>

#include "platform/async/scheduler.h"
#include "platform/io/log.h"
#include "platform/text/type_name.h"

namespace hb {
namespace detail {
namespace {

std::unordered_set<TaskCore*>& LiveRoutines() {
    static auto* routines = new std::unordered_set<TaskCore*>;
    return *routines;
}

}  // namespace

void TaskCore::Finish() {
    done = true;
    for (std::shared_ptr<TaskCore>& waiter : std::exchange(waiters, {})) {
        Scheduler::Post([waiter = std::move(waiter)] { waiter->Resume(); });
    }
}

void TaskCore::Fail(std::exception_ptr failure) {
    if (done) return;
    error = std::move(failure);
    Finish();
    // Posted after the waiters, so each of them has had its chance to take the failure.
    Scheduler::Post([self = shared_from_this()] {
        // Set when an awaiter or a caller of Result has been given the failure, which is then
        // theirs to handle and is not logged here.
        if (self->errorSeen) return;
        try {
            self->RethrowFailure();
        } catch (const TaskCancelled&) {
            return;
        } catch (...) {
            Log::CurrentException(self->owner != nullptr ? "a routine of " + NameOfType(*self->owner) : "a routine");
        }
    });
}

void TaskCore::Cancel() {
    // A finished task keeps its outcome, so the last copy of a completion source can cancel
    // unconditionally when it goes.
    if (done) return;
    cancelled = true;
    Finish();
    // The routine may be on the stack right now, so its frame is freed from the scheduler.
    if (routine) Scheduler::Post([self = shared_from_this()] { self->Resume(); });
}

void TaskCore::RethrowFailure() {
    if (cancelled) throw TaskCancelled();
    if (!error) return;
    errorSeen = true;
    std::rethrow_exception(error);
}

void TaskCore::BeginRoutine(std::coroutine_handle<> coroutine, const std::type_info* ownerType) {
    routine = coroutine;
    owner = ownerType;
    LiveRoutines().insert(this);
}

void TaskCore::EndRoutine() {
    routine = nullptr;
    LiveRoutines().erase(this);
}

void TaskCore::Resume() {
    // A cancelled routine may be posted twice, by its own cancelling and by the task it awaited.
    // Destroying the frame runs EndRoutine, which clears the handle, so the second call stops
    // here.
    if (!routine) return;
    if (cancelled) {
        routine.destroy();
    } else {
        routine.resume();
    }
}

void TaskCore::DestroyAllRoutines() {
    while (!LiveRoutines().empty()) {
        // Held because destroying the frame drops the promise's share of the state. EndRoutine
        // takes the task out of the set, which moves the loop on.
        const std::shared_ptr<TaskCore> task = (*LiveRoutines().begin())->shared_from_this();
        task->Cancel();
        task->routine.destroy();
    }
}

}  // namespace detail

Task<> Delay(std::int64_t milliseconds) {
    const CompletionSource<> elapsed;
    Scheduler::PostAfter(milliseconds, [elapsed] { elapsed.SetResult(); });
    return elapsed.GetTask();
}

Task<> NextFrame() { return Delay(0); }

}  // namespace hb
