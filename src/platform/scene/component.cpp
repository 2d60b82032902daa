/*
 * Drives a component's life cycle from its flags and its object's state, and hands timed calls,
 * start steps and destruction to the Stage. Changes to the enabled switch go through
 * `SyncLifeCycle`, which runs whichever steps are due.
 */
#include "platform/scene/component.h"

#include "platform/scene/stage.h"
#include "platform/text/type_name.h"

namespace hb {

void Component::SetEnabled(bool value) {
    enabled = value;
    SyncLifeCycle();
}

void Component::Destroy() { Stage::Get().QueueDestruction(*this); }

std::string Component::TypeName() const { return NameOfType(typeid(*this)); }

void Component::Invoke(std::string_view name, float seconds, std::function<void()> action) {
    Stage::Get().AddInvoke(*this, name, seconds, -1, std::move(action));
}

void Component::InvokeRepeating(std::string_view name, float firstSeconds, float intervalSeconds,
                                std::function<void()> action) {
    // A negative interval is what `Invoke` passes for a single call, so an interval of -2 becomes
    // 0 here and stays a repeating one.
    Stage::Get().AddInvoke(*this, name, firstSeconds, intervalSeconds > 0 ? intervalSeconds : 0, std::move(action));
}

void Component::CancelInvoke(std::string_view name) { Stage::Get().CancelInvokes(*this, name); }

void Component::CancelInvokes() { Stage::Get().CancelInvokes(*this, {}); }

bool Component::IsInvoking(std::string_view name) const { return Stage::Get().HasInvoke(*this, name); }

// Any step may hide or show the object again, so the state is read afresh after each.
void Component::SyncLifeCycle() {
    // The enabled switch is not asked, so a disabled component is still created. The flag is set
    // before the step, so that a nested call cannot create it twice.
    if (!created && !destroyed && object && object->IsActiveInHierarchy()) {
        created = true;
        RunStep("OnCreate", &Component::OnCreate);
    }
    const bool shouldRun = created && !destroyed && IsActiveAndEnabled();
    if (shouldRun == running) return;
    // Set before the steps below, so that a nested call compares against the new state.
    running = shouldRun;
    if (!running) {
        RunStep("OnDisable", &Component::OnDisable);
        return;
    }
    if (!started) Stage::Get().QueueStart(*this);
    RunStep("OnEnable", &Component::OnEnable);
}

// A step that throws is logged and not retried, since its flag is already set.
void Component::RunStep(const char* name, void (Component::*step)()) {
    try {
        (this->*step)();
    } catch (...) {
        Log::CurrentException(fmt::format("{}::{} on \"{}\"", TypeName(), name, object ? object->Path() : ""));
    }
}

}  // namespace hb
