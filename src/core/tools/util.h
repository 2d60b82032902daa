#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/async/clock.h"
#include "platform/text/enums.h"

namespace hb {

/// Millisecond ticks, the game server's wrapping tick counter, and enumeration parsing.
struct Util {
    /// The length of the game server's tick ring.
    static constexpr float TickWrapValue = 65536;

    static std::int32_t GetTime() { return Clock::TickCount(); }
    /// Milliseconds since `ticks`, also across the counter's wrap.
    static std::int32_t TimeDiff(std::int32_t ticks) { return Clock::TicksBetween(ticks, GetTime()); }
    static std::int32_t TimeDiffSecs(std::int32_t ticks) { return TimeDiff(ticks) / 1000; }

    /// The signed distance on the tick ring, in [-32768, 32768].
    static float TickDifference(float fromTick, float toTick) {
        const float ahead = std::fmod(toTick - fromTick, TickWrapValue);
        return std::fmod(ahead + ahead, TickWrapValue) - ahead;
    }
    static float InterpolateTick(float fromTick, float toTick, float alpha) {
        return std::fmod(TickDifference(fromTick, toTick) * alpha + fromTick, TickWrapValue);
    }

    /// Reads a member's name in any case, or a number. Throws `std::invalid_argument` on anything else.
    template <Enumeration T>
    static T ToEnum(std::string_view value) {
        const std::optional<T> parsed = ParseEnum<T>(value);
        if (!parsed) throw std::invalid_argument("\"" + std::string(value) + "\" names no member of the enumeration");
        return *parsed;
    }
};

}  // namespace hb
