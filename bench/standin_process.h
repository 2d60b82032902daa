#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>

#include "platform/io/json.h"
#include "standin/stand_in.h"

namespace hb::bench {

/// The stand-in in a forked process of its own, so that what this process measures is the client alone. Both
/// processes go by the virtual clock: the stand-in's moves only in `Step`, by as much as this one's has, so the two
/// stay in step however fast the frames run.
class StandInProcess {
public:
    /// What the benchmark runs in the stand-in's process. Both answer with what this process needs to know.
    struct Hooks {
        /// After every step.
        std::function<Json(standin::StandIn&)> afterStep;
        /// For each `Ask`.
        std::function<Json(standin::StandIn&, const Json& request)> answer;
    };

    /// Forks, so call it before this process has started threads or opened a window, and after the clock has been
    /// made virtual. Throws when the stand-in cannot start.
    StandInProcess(const standin::StandInOptions& options, Hooks hooks);
    /// Ends the stand-in's process and waits for it.
    ~StandInProcess();
    StandInProcess(const StandInProcess&) = delete;
    StandInProcess& operator=(const StandInProcess&) = delete;

    standin::Ports BoundPorts() const { return ports; }

    /// Moves the stand-in's clock on by `milliseconds` and lets it work once. Returns what `afterStep` answered.
    Json Step(double milliseconds);
    Json Ask(const Json& request);

private:
    Json Exchange(const Json& request);
    void End();

    pid_t child = -1;
    int toChild = -1;
    int fromChild = -1;
    standin::Ports ports;
};

}  // namespace hb::bench
