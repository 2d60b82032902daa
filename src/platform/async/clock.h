#pragma once

#include <cstdint>

namespace hb {

/// The length of a fixed step, in the client and in the game server alike.
inline constexpr int kFixedStepMilliseconds = 15;
inline constexpr float kFixedStepSeconds = kFixedStepMilliseconds / 1000.0F;

/// Real time, which tests replace with a virtual clock that moves only when told to. Any thread may read it.
class Clock {
public:
    /// Since the program started; never goes back.
    static double Seconds();
    static std::int64_t Milliseconds();
    /// A millisecond counter that wraps. Subtract two readings with `TicksBetween`.
    static std::int32_t TickCount();
    static constexpr std::int32_t TicksBetween(std::int32_t from, std::int32_t to) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(to) - static_cast<std::uint32_t>(from));
    }
    /// Since 1970-01-01 00:00 UTC.
    static double UnixSeconds();
    /// How far the device's time zone is ahead of UTC now.
    static int UtcOffsetSeconds();

    /// Stops the clock; from now on only `Advance` moves it.
    static void UseVirtual();
    /// Sets the virtual clock's date and time of day.
    static void SetUnixSeconds(double value);
    static bool IsVirtual();
    static void Advance(double milliseconds);
};

}  // namespace hb
