#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/io/http_client.h"
#include "tests/support/frames.h"

namespace hb {

/// Runs frames until the condition holds, for at most so much virtual time. The clock stands still while a web request
/// is in flight, so a server on another thread always answers "at once", however busy the machine is.
[[nodiscard]] inline bool RunUntil(const std::function<bool()>& condition, int limitMilliseconds = 5000) {
    using namespace std::chrono_literals;
    const int64_t limit = Clock::Milliseconds() + limitMilliseconds;
    const auto realLimit = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (Clock::Milliseconds() >= limit || std::chrono::steady_clock::now() > realLimit) return false;
        const bool waiting = HttpClient::InFlight() > 0;
        if (waiting) std::this_thread::sleep_for(200us);
        RunFrames(1, waiting ? 0 : kFixedStepMilliseconds);
    }
    return true;
}

/// Lets so much virtual time pass in the same way.
inline void RunWithNetwork(int milliseconds) {
    std::ignore = RunUntil([] { return false; }, milliseconds);
}

}  // namespace hb
