/*
 * Advances the game one frame at a time and keeps the pause and quit state. Each step measures the
 * clock, sets `Time`, then runs the subscribed systems and the Stage's component passes in a fixed
 * order. Scaled time is also saved up and spent in fixed steps, and what is left carries over to
 * the next frame.
 */
#include "platform/scene/frame_loop.h"

#include <array>
#include <optional>

#include "platform/async/scheduler.h"
#include "platform/scene/scenes.h"
#include "platform/scene/stage.h"

namespace hb {
namespace {

/// After a stall the game takes one long frame and drops the rest, instead of falling further and further behind.
constexpr double kLongestFrameSeconds = 0.3;
constexpr int kMaxFixedStepsPerFrame = 20;
constexpr double kFixedStep = kFixedStepMilliseconds / 1000.0;
// Repeated subtraction can leave the saved time a hair short of a full step, which still has to
// count as one.
constexpr double kRoundingSlack = 1e-7;

struct LoopState {
    // Sized by `Draw`, which must therefore stay the last phase.
    std::array<Event<>, static_cast<std::size_t>(FramePhase::Draw) + 1> systems;
    std::optional<double> lastFrameSeconds;
    double unsteppedSeconds = 0;
    /// A bit for each `FrameLoop::PauseCause` that holds.
    std::uint8_t pauseCauses = 0;
    bool quitting = false;
};

LoopState& State() {
    // Never deleted, so it can still be used while other statics are destroyed at exit.
    static auto* state = new LoopState;
    return *state;
}

void RunSystems(FramePhase phase) { State().systems[static_cast<std::size_t>(phase)].Raise(); }

template <class Notify>
void NotifyActiveComponents(const char* step, Notify notify) {
    for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
        if (component->object->IsActiveInHierarchy()) RunGuarded(step, [&] { notify(*component); });
    }
}

}  // namespace

void Time::SetScale(float value) {
    if (std::isfinite(value) && value >= 0) scale = value;
}

void FrameLoop::Subscribe(FramePhase phase, std::function<void()> system) {
    State().systems[static_cast<std::size_t>(phase)].Add(std::move(system));
}

void FrameLoop::Step() {
    LoopState& state = State();
    Stage& stage = Stage::Get();

    const double seconds = Clock::Seconds();
    // The first frame has no predecessor and takes 0 seconds. A gap of 2 seconds counts as 0.3.
    const double elapsed = std::min(seconds - state.lastFrameSeconds.value_or(seconds), kLongestFrameSeconds);
    const double scaled = elapsed * Time::scale;
    state.lastFrameSeconds = seconds;
    Time::unscaledDelta = static_cast<float>(elapsed);
    Time::delta = static_cast<float>(scaled);
    Time::now += scaled;
    ++Time::frameCount;

    RunSystems(FramePhase::Input);
    RunSystems(FramePhase::Interface);
    RunSystems(FramePhase::Io);
    Scheduler::Run();
    stage.RunStarts();

    // Fixed updates and physics read the step's length from `Time::Delta`; the frame's own value
    // is put back after the loop.
    Time::delta = kFixedStepSeconds;
    // A large time scale can ask for more steps than a frame may run, so time beyond 20 steps is
    // dropped.
    state.unsteppedSeconds = std::min(state.unsteppedSeconds + scaled, kMaxFixedStepsPerFrame * kFixedStep);
    for (; state.unsteppedSeconds >= kFixedStep - kRoundingSlack; state.unsteppedSeconds -= kFixedStep) {
        stage.RunFixedUpdates();
        RunSystems(FramePhase::Physics);
    }
    Time::delta = static_cast<float>(scaled);

    stage.RunUpdates();
    RunSystems(FramePhase::Navigation);
    stage.RunInvokes();
    RunSystems(FramePhase::Tweens);
    RunSystems(FramePhase::Animation);
    stage.RunLateUpdates();
    stage.RunDestruction();
    RunSystems(FramePhase::Effects);
    RunSystems(FramePhase::Draw);
}

void FrameLoop::SetPaused(bool paused, PauseCause cause) {
    const bool wasPaused = IsPaused();
    const auto bit = static_cast<std::uint8_t>(cause);
    std::uint8_t& causes = State().pauseCauses;
    // With both causes set the bits make 3; ending `Background` leaves 2, so the application stays
    // paused and nobody is notified.
    causes = paused ? causes | bit : causes & ~bit;
    if (IsPaused() == wasPaused) return;
    NotifyActiveComponents("OnApplicationPause", [paused](Component& each) { each.OnApplicationPause(paused); });
}

bool FrameLoop::IsPaused() { return State().pauseCauses != 0; }

void FrameLoop::Quit() { State().quitting = true; }

bool FrameLoop::IsQuitting() { return State().quitting; }

void FrameLoop::Shutdown() {
    // Comes first, so that the quit and destroy steps already see `IsQuitting` as true.
    Quit();
    NotifyActiveComponents("OnApplicationQuit", [](Component& each) { each.OnApplicationQuit(); });
    Stage& stage = Stage::Get();
    // A destroy step may create objects of its own.
    while (!stage.roots.empty()) {
        for (const auto& root : stage.roots) root->Destroy();
        stage.RunDestruction();
    }
    stage.loadedScenes.clear();
    // Cleared after the destroy steps, so that routines they leave waiting are dropped too.
    Scheduler::Clear();
}

}  // namespace hb
