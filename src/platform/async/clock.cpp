/*
 * Elapsed time comes from one microsecond count, read from the steady clock or, after the switch
 * to virtual time, from a stored number that only moves when advanced. Virtual calendar time is
 * that count plus an epoch offset, so the two move together.
 */
#include "platform/async/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace hb {
namespace {

using std::chrono::steady_clock;
using std::chrono::system_clock;

/// Keeps the counter away from 0, which callers use for "never".
constexpr std::int64_t kFirstTick = 1'000'000;

std::atomic<bool> isVirtual = false;
std::atomic<std::int64_t> virtualMicroseconds = 0;
std::atomic<double> virtualEpoch = 0;

std::int64_t Microseconds() {
    static const steady_clock::time_point kStart = steady_clock::now();
    if (isVirtual) return virtualMicroseconds;
    return std::chrono::duration_cast<std::chrono::microseconds>(steady_clock::now() - kStart).count();
}

}  // namespace

double Clock::Seconds() { return static_cast<double>(Microseconds()) / 1e6; }

std::int64_t Clock::Milliseconds() { return Microseconds() / 1000; }

std::int32_t Clock::TickCount() { return static_cast<std::int32_t>(kFirstTick + Milliseconds()); }

double Clock::UnixSeconds() {
    if (isVirtual) return virtualEpoch + Seconds();
    return std::chrono::duration<double>(system_clock::now().time_since_epoch()).count();
}

int Clock::UtcOffsetSeconds() {
    const auto now = static_cast<std::time_t>(UnixSeconds());
    std::tm local{};
    return localtime_r(&now, &local) != nullptr ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Clock::UseVirtual() {
    if (isVirtual) return;
    // Rounds up to the next whole millisecond so that readings do not go back: 12345.6 ms becomes
    // 12346. The epoch is worked out while the real clocks still answer, and the flag is set last,
    // so a thread that sees it also sees both values.
    const std::int64_t wholeMilliseconds = Milliseconds() + 1;
    virtualEpoch = UnixSeconds() - Seconds();
    virtualMicroseconds = wholeMilliseconds * 1000;
    isVirtual = true;
}

void Clock::SetUnixSeconds(double value) { virtualEpoch = value - Seconds(); }

bool Clock::IsVirtual() { return isVirtual; }

void Clock::Advance(double milliseconds) { virtualMicroseconds += std::llround(milliseconds * 1000); }

}  // namespace hb
