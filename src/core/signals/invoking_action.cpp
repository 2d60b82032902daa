/*
 * Keeps delayed calls in one shared list that `Update` polls, taking each entry out once its time
 * has passed. `Remove` only marks an entry; it stays listed until due and is then dropped without
 * running.
 */
#include "core/signals/invoking_action.h"

#include <vector>

#include "core/tools/util.h"
#include "platform/io/log.h"

namespace hb {
namespace {

std::vector<InvokingAction::Handle> actions;

}  // namespace

InvokingAction::InvokingAction(std::function<void()> a, std::int32_t timeout)
    : time(Util::GetTime()), timeout(timeout), action(std::move(a)) {}

InvokingAction::Handle InvokingAction::Execute(std::function<void()> a, std::int32_t timeout) {
    return actions.emplace_back(new InvokingAction(std::move(a), timeout));
}

InvokingAction::Handle InvokingAction::Execute(const Object* owner, std::function<void()> a, std::int32_t timeout) {
    return Execute(
        [alive = Ref<const Object>(owner), a = std::move(a)] {
            if (alive) a();
        },
        timeout);
}

void InvokingAction::Remove(const Handle& action) {
    if (action) action->valid = false;
}

bool InvokingAction::TimedOut() const { return Util::TimeDiff(time) >= timeout; }

// Walking down from the end means that what an action schedules is not visited in the same round.
void InvokingAction::Update() {
    for (std::size_t index = actions.size(); index-- > 0;) {
        // An action may call `Reset` and empty the list in mid-round, so the index is checked
        // again.
        if (index >= actions.size() || !actions[index]->TimedOut()) continue;
        // The copy keeps the call alive past the erase, which comes first so that the action may
        // change the list freely.
        const Handle due = actions[index];
        actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(index));
        if (due->valid) RunGuarded("a delayed call", due->action);
    }
}

void InvokingAction::Reset() { actions.clear(); }

}  // namespace hb
