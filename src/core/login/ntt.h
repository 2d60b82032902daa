#pragma once

#include <cstdint>

namespace hb {

/// The clock values taken at sign-in, in whole seconds.
class NTT {
public:
    /// The Unix time of the start-up sequence.
    static inline int32_t startTime = 0;
    /// Added to Unix times by the lounge's relative-time texts; 0 until AdjustServerTime() runs.
    static inline int32_t offsetTime = 0;

    static void MarkStart();
    static void AdjustServerTime();
};

}  // namespace hb
