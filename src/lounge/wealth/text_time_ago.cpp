#include "lounge/wealth/text_time_ago.h"

#include <fmt/format.h>

#include "platform/scene/bindings.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr int64_t kMsPerMinute = 60'000;
constexpr int64_t kMsPerHour = 3'600'000;
constexpr int64_t kMsPerDay = 86'400'000;
constexpr int64_t kDaysPerYear = 365;
constexpr int64_t kDaysPerMonth = 30;
constexpr int64_t kMonthsPerYear = 12;
constexpr int64_t kHoursPerDay = 24;
constexpr int64_t kMinutesPerHour = 60;

/// When the label changes next, in seconds, by the largest unit that it shows. None for years.
constexpr int kRefreshMonths = 3600;
constexpr int kRefreshDays = 900;
constexpr int kRefreshHours = 30;
constexpr int kRefreshMinutes = 15;

struct Rendering {
    std::string label;
    /// 0: no refresh.
    int refreshSeconds;
};

/// The larger unit always shows; the smaller one only when it is at least 1.
std::string Pair(int64_t large, const char* largeUnit, int64_t small, const char* smallUnit) {
    return small >= 1 ? fmt::format("{}{} {}{} ago", large, largeUnit, small, smallUnit)
                      : fmt::format("{}{} ago", large, largeUnit);
}

Rendering Render(int64_t age) {
    const int64_t totalDays = age / kMsPerDay;
    const int64_t years = totalDays / kDaysPerYear;
    const int64_t months = (totalDays / kDaysPerMonth) % kMonthsPerYear;
    const int64_t days = totalDays % kDaysPerMonth;
    const int64_t hours = (age / kMsPerHour) % kHoursPerDay;
    const int64_t minutes = (age / kMsPerMinute) % kMinutesPerHour;
    if (years >= 1) return {Pair(years, "year", months, "month"), 0};
    if (months >= 1) return {Pair(months, "month", days, "d"), kRefreshMonths};
    if (days >= 1) return {Pair(days, "d", hours, "h"), kRefreshDays};
    if (hours >= 1) return {Pair(hours, "h", minutes, "min"), kRefreshHours};
    return {minutes >= 1 ? fmt::format("{}min ago", minutes) : "A moment ago", kRefreshMinutes};
}

}  // namespace

void TextTimeAgo::Describe(Bindings& bind) { HB_FIELDS(bind, unixTime); }

std::string TextTimeAgo::Format(int32_t ageMs) { return Render(ageMs).label; }

void TextTimeAgo::OnEnable() {
    if (!initialized) {
        initialized = true;
        text = object->GetComponent<Text>();
    }
    TimeAgo();
}

void TextTimeAgo::TimeAgo() {
    const Rendering rendering = Render(unixTime);
    if (rendering.refreshSeconds > 0) InvokeTimeAgo(rendering.refreshSeconds);
    if (text) text->text = rendering.label;
}

void TextTimeAgo::InvokeTimeAgo(int delay) {
    CancelInvoke("TimeAgo");
    Invoke("TimeAgo", static_cast<float>(delay), [this] { TimeAgo(); });
}

}  // namespace hb
