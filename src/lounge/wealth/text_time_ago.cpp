#include "lounge/wealth/text_time_ago.h"

#include <fmt/format.h>

#include "core/tools/util.h"
#include "platform/scene/bindings.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr int64_t kMinuteMs = 60'000;
constexpr int64_t kHourMs = 60 * kMinuteMs;
constexpr int64_t kDayMs = 24 * kHourMs;
constexpr int64_t kDaysInYear = 365;
constexpr int64_t kDaysInMonth = 30;
constexpr int64_t kMonthsInYear = 12;

std::string TwoUnits(int64_t first, const char* firstUnit, int64_t second, const char* secondUnit) {
    if (second >= 1) return fmt::format("{}{} {}{} ago", first, firstUnit, second, secondUnit);
    return fmt::format("{}{} ago", first, firstUnit);
}

}  // namespace

TimeAgoLabel TimeAgoLabel::Of(int64_t ageMs) {
    const int64_t totalDays = ageMs / kDayMs;
    const int64_t years = totalDays / kDaysInYear;
    const int64_t months = (totalDays / kDaysInMonth) % kMonthsInYear;
    const int64_t days = totalDays % kDaysInMonth;
    const int64_t hours = (ageMs / kHourMs) % 24;
    const int64_t minutes = (ageMs / kMinuteMs) % 60;

    if (years >= 1) return {TwoUnits(years, "year", months, "month"), std::nullopt};
    if (months >= 1) return {TwoUnits(months, "month", days, "d"), 3600};
    if (days >= 1) return {TwoUnits(days, "d", hours, "h"), 900};
    if (hours >= 1) return {TwoUnits(hours, "h", minutes, "min"), 30};
    if (minutes >= 1) return {fmt::format("{}min ago", minutes), 15};
    return {"A moment ago", 15};
}

void TextTimeAgo::Describe(Bindings& bind) {
    HB_FIELDS(bind, unixTime);
    HB_ACTIONS(bind, TimeAgo);
}

void TextTimeAgo::OnEnable() {
    if (!initialized) {
        initialized = true;
        text = object->GetComponent<Text>();
    }
    TimeAgo();
}

void TextTimeAgo::SetAge(int32_t ageMs) {
    unixTime = ageMs;
    givenAt = Util::GetTime();
    if (initialized && IsActiveAndEnabled()) {
        CancelInvoke("TimeAgo");
        TimeAgo();
    }
}

void TextTimeAgo::TimeAgo() {
    const TimeAgoLabel label = TimeAgoLabel::Of(int64_t{unixTime} + Util::TimeDiff(givenAt));
    if (label.refreshSeconds) InvokeTimeAgo(*label.refreshSeconds);
    if (text) text->text = label.text;
}

void TextTimeAgo::InvokeTimeAgo(int delay) {
    Invoke("TimeAgo", static_cast<float>(delay), [this] { TimeAgo(); });
}

}  // namespace hb
