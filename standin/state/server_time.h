#pragma once

#include "platform/async/clock.h"

namespace hb::standin {

/// A moment as the web API counts time. The shop changes at midnight UTC.
struct ServerTime {
    static constexpr int32_t kSecondsPerDay = 86400;

    static ServerTime Now() { return {static_cast<int32_t>(Clock::UnixSeconds())}; }

    int32_t ShopDay() const { return unixSeconds / kSecondsPerDay; }
    int32_t SecondsToShopReset() const { return kSecondsPerDay - unixSeconds % kSecondsPerDay; }

    int32_t unixSeconds = 0;
};

}  // namespace hb::standin
