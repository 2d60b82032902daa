/*
 * Averages the frame rate over spans of at least one second: 60 frames in 1.0 seconds add 60.
 */
#include "game/match/match_experience.h"

namespace hb {

void MatchExperience::CountFrame(float seconds) {
    constexpr float kSampleSeconds = 1;
    if (timeCounter < kSampleSeconds) {
        timeCounter += seconds;
        ++frameCounter;
        return;
    }
    fpsCounters.push_back(static_cast<float>(frameCounter) / timeCounter);
    frameCounter = 0;
    timeCounter = 0;
}

}  // namespace hb
