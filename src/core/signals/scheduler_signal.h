#pragma once

#include "core/signals/stop_light.h"

namespace hb {

/// A timed wait that another party can cut short, again and again.
class SchedulerSignal {
public:
    /// Gives true when the wait was cut short, false when the whole time passed.
    Task<bool> Wait(int timeout);
    /// Ends a running wait. Outside one it does nothing and is not remembered.
    void Interrupt();
    bool Interrupted() const { return state->interrupted; }

private:
    struct State {
        StopLight<> stopLight;
        bool inProgress = false;
        bool interrupted = false;
    };
    static Task<bool> Wait(std::shared_ptr<State> state, int timeout);

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace hb
