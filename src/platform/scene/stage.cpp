/*
 * Drives what happens to components over time: first starts, frame steps, delayed invokes and
 * destruction. A queued component is entered in the lists of the steps it overrides when it
 * starts, and leaves them when its life has ended. Destruction has two phases: all closing steps
 * run first, and then handles are emptied and ownership is released. Game code called from here
 * may queue more work, so queues are swapped out or copied before they are walked.
 */
#include "platform/scene/stage.h"

namespace hb {
namespace {

/// Absorbs the error of summing frame times, so that a delay of n frames takes n frames.
constexpr double kTimeSlack = 1e-6;

bool IsDue(double time) { return time <= Time::PreciseNow() + kTimeSlack; }

// Negative and NaN delays both fail the comparison and count as 0.
double DueAfter(float seconds) { return Time::PreciseNow() + (seconds > 0 ? seconds : 0); }

}  // namespace

// Never destroyed: `FrameLoop::Shutdown` ends the objects in good order, while their systems still exist.
Stage& Stage::Get() {
    static auto* stage = new Stage;
    return *stage;
}

void Stage::QueueStart(Component& component) { starts.emplace_back(&component); }

void Stage::RunStarts() {
    // `OnStart` may queue further components. They land in the emptied `starts` and are started by
    // the next turn of this loop, within the same call.
    while (!starts.empty()) {
        for (const Ref<Component>& component : std::exchange(starts, {})) {
            // Since it was queued, the component may have been destroyed or disabled, or started
            // through an earlier entry.
            if (!component || !component->running || component->started) continue;
            component->started = true;
            const auto shared = std::static_pointer_cast<Component>(component->shared_from_this());
            if (component->updateSteps.fixed) fixedUpdates.push_back(shared);
            if (component->updateSteps.update) updates.push_back(shared);
            if (component->updateSteps.late) lateUpdates.push_back(shared);
            component->RunStep("OnStart", &Component::OnStart);
        }
    }
}

// The lists change only in `RunStarts` and `RunDestruction`, so they are steady while a step runs.
void Stage::RunSteps(const Components& components, const char* name, void (Component::*step)()) {
    // Starting first lets newly queued components take part in this very step, as `components`
    // refers to the list that `RunStarts` extends.
    RunStarts();
    for (const auto& component : components) {
        // Checked at each turn, because a step that ran earlier in this loop may have disabled
        // this component.
        if (component->running) component->RunStep(name, step);
    }
}

void Stage::AddInvoke(Component& owner, std::string_view name, float seconds, float interval,
                      std::function<void()> action) {
    if (!owner.IsAlive()) return;
    // `CancelInvokes` relies on this count to skip its search, so each invoke added here must be
    // counted down once in `Retire`.
    ++owner.pendingInvokes;
    invokes.push_back(
        std::make_shared<Invoke>(Invoke{&owner, std::string(name), DueAfter(seconds), interval, std::move(action)}));
}

// Leaves the record in `invokes` with an empty owner, to be erased by the next `RunInvokes`.
// Cancelling therefore never changes the list while someone walks it. The count must drop first,
// while the owner can still be reached.
void Stage::Retire(Invoke& invoke) {
    --invoke.owner->pendingInvokes;
    invoke.owner = nullptr;
}

void Stage::CancelInvokes(Component& owner, std::string_view name) {
    if (owner.pendingInvokes == 0) return;
    for (const auto& invoke : invokes) {
        if (invoke->owner == &owner && (name.empty() || invoke->name == name)) Retire(*invoke);
    }
}

bool Stage::HasInvoke(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(invokes, [&](const auto& each) { return each->owner == &owner && each->name == name; });
}

void Stage::RunInvokes() {
    std::erase_if(invokes, [](const auto& invoke) { return !invoke->owner; });
    // Fixes the set before any action runs: invokes added by an action wait for the next call.
    // Shared pointers keep the records valid if `invokes` grows meanwhile.
    std::vector<std::shared_ptr<Invoke>> due;
    std::ranges::copy_if(invokes, std::back_inserter(due), [](const auto& invoke) { return IsDue(invoke->due); });
    // Stable, so invokes due at the same time run in the order they were added.
    std::ranges::stable_sort(due, {}, [](const auto& invoke) { return invoke->due; });

    for (const auto& invoke : due) {
        // An action earlier in this loop may have cancelled this one or ended its owner.
        if (!invoke->owner) continue;
        // Rescheduling or retiring comes before the action, so the action may cancel a repeat or
        // add itself anew. A repeat due at 1.0 with interval 0.5, run at 3.2, is next due just
        // after 3.2 instead of at 1.5; the double slack keeps it from being due again at the same
        // clock time.
        if (invoke->interval < 0) {
            Retire(*invoke);
        } else {
            // Keeps its beat, but never makes up for more than one missed turn.
            invoke->due = std::max(invoke->due + invoke->interval, Time::PreciseNow() + 2 * kTimeSlack);
        }
        RunGuarded(invoke->name, invoke->action);
    }
}

void Stage::QueueDestruction(SceneObject& object, float scaledSeconds) {
    doomedObjects.push_back({&object, DueAfter(scaledSeconds)});
}

void Stage::QueueUnload(std::string_view scene) {
    for (const auto& root : roots) {
        // Only roots are queued, as their subtrees go with them.
        if (!root->scene.empty() && (scene.empty() || root->scene == scene)) QueueDestruction(*root, 0);
    }
    std::erase_if(loadedScenes, [scene](const std::string& loaded) { return scene.empty() || loaded == scene; });
}

std::vector<Ref<SceneObject>> Stage::TakeDueObjects() {
    std::vector<Ref<SceneObject>> due;
    std::erase_if(doomedObjects, [&due](const DoomedObject& doomed) {
        // Drops repeated requests: the first due entry sets `dying`, and later ones for the same
        // object end here.
        if (!doomed.object || doomed.object->dying) return true;
        if (!IsDue(doomed.due)) return false;
        doomed.object->dying = true;
        due.push_back(doomed.object);
        return true;
    });
    return due;
}

void Stage::RunDestroyStep(Component& component) {
    if (component.destroyed) return;
    // Set before any step runs, so a component doomed both by itself and with its object gets
    // `OnDestroy` once.
    component.destroyed = true;
    component.SyncLifeCycle();
    if (component.created) component.RunStep("OnDestroy", &Component::OnDestroy);
}

void Stage::EndSubtree(SceneObject& object) {
    for (const auto& component : std::exchange(object.components, {})) component->EndLife();
    for (const auto& child : std::exchange(object.children, {})) EndSubtree(*child);
    // Someone may still share ownership of this object, and the bare pointer must not outlast the
    // parent.
    object.parent = nullptr;
    object.EndLife();
}

void Stage::RunDestruction() {
    // First every step runs, and may doom more. Only then do handles go empty, so the steps can read their neighbours.
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Component>> components;
    // Steps below may doom more. An object destroyed without delay is due at once, so it is taken
    // by the next turn rather than the next frame.
    for (auto batch = TakeDueObjects(); !batch.empty() || !doomedComponents.empty(); batch = TakeDueObjects()) {
        // Deactivates the whole batch before the first `OnDestroy` of its objects.
        for (const Ref<SceneObject>& object : batch) object->RefreshActivity();
        for (const Ref<SceneObject>& object : batch) {
            for (const auto& component : object->GetComponentsInChildren<Component>(Inactive::Include)) {
                RunDestroyStep(*component);
            }
            objects.push_back(object);
        }
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            RunDestroyStep(*component);
            components.push_back(component);
        }
    }
    if (objects.empty() && components.empty()) return;

    for (const Ref<Component>& handle : components) {
        // Kept as a bare pointer because the handle goes empty in `EndLife`, while the erase still
        // needs the address.
        Component* component = handle;
        if (component == nullptr) continue;
        component->EndLife();
        std::erase_if(component->object->components, [component](const auto& each) { return each.get() == component; });
    }
    for (const Ref<SceneObject>& handle : objects) {
        // Empty if a doomed ancestor earlier in the list has already ended this object with its
        // subtree.
        if (!handle) continue;
        const auto object = std::static_pointer_cast<SceneObject>(handle->shared_from_this());
        // Must precede `EndSubtree`, which clears `parent`; after that, `Siblings` would return
        // the root list instead. The local `object` keeps it alive in between.
        std::erase(object->Siblings(), object);
        EndSubtree(*object);
    }
    // These lists share ownership, so ended components stay in memory until they are removed here.
    for (Components* list : {&fixedUpdates, &updates, &lateUpdates}) {
        std::erase_if(*list, [](const auto& component) { return !component->IsAlive(); });
    }
}

}  // namespace hb
