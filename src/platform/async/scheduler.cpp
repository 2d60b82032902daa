#include "platform/async/scheduler.h"

#include <deque>
#include <map>

#include "platform/async/clock.h"
#include "platform/async/task.h"
#include "platform/io/log.h"

namespace hb {
namespace {

struct Queues {
    std::deque<Scheduler::Action> ready;
    /// By due time; entries with the same time keep their order.
    std::multimap<std::int64_t, Scheduler::Action> timed;
};

// Never destroyed: static objects that hold tasks still post to it as the program ends.
Queues& Pending() {
    static auto* queues = new Queues;
    return *queues;
}

}  // namespace

void Scheduler::Post(Action action) { Pending().ready.push_back(std::move(action)); }

void Scheduler::PostNextFrame(Action action) { PostAfter(0, std::move(action)); }

void Scheduler::PostAfter(std::int64_t milliseconds, Action action) {
    Pending().timed.emplace(Clock::Milliseconds() + std::max<std::int64_t>(milliseconds, 0), std::move(action));
}

void Scheduler::Run() {
    auto& [ready, timed] = Pending();
    const auto firstNotDue = timed.upper_bound(Clock::Milliseconds());
    for (auto entry = timed.begin(); entry != firstNotDue; ++entry) ready.push_back(std::move(entry->second));
    timed.erase(timed.begin(), firstNotDue);

    while (!ready.empty()) {
        const Action action = std::move(ready.front());
        ready.pop_front();
        RunGuarded("a posted action", action);
    }
}

void Scheduler::Clear() {
    detail::TaskCore::DestroyAllRoutines();
    // Dropping an action can cancel a task, which posts again.
    while (!Pending().ready.empty() || !Pending().timed.empty()) std::exchange(Pending(), {});
}

}  // namespace hb
