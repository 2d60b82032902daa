/*
 * Derives a clock offset from the Unix time that MarkStart() must store before AdjustServerTime()
 * runs.
 */
#include "core/login/ntt.h"

#include "platform/async/clock.h"

namespace hb {

void NTT::MarkStart() { startTime = static_cast<int32_t>(Clock::UnixSeconds()); }

void NTT::AdjustServerTime() {
    offsetTime = static_cast<int32_t>(Clock::UnixSeconds()) - startTime - static_cast<int32_t>(Clock::Seconds());
}

}  // namespace hb
