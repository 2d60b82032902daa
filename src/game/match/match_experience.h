#pragma once

#include <cstdint>
#include <vector>

namespace hb {

/// How a match ran on this device, for the report that is sent when it closes.
class MatchExperience {
public:
    /// Milliseconds, one per keep-alive reply.
    std::vector<uint16_t> pingCounters;
    /// One frame rate per second of the match.
    std::vector<float> fpsCounters;
    /// The tick count at which the match manager started.
    int32_t gameJoinTime = 0;
    /// The final score has arrived.
    bool scoreRecorded = false;

    void CountFrame(float seconds);

private:
    int32_t frameCounter = 0;
    float timeCounter = 0;
};

}  // namespace hb
