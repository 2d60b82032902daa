/*
 * Turns an age in milliseconds into a short label and keeps that label current with a timer.
 * SetAge stores the age along with the clock reading; TimeAgo adds the time passed since, renders,
 * and schedules itself for the moment that TimeAgoLabel::Of gives. Disabling the component stops
 * the timer and enabling it renders afresh.
 */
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
    // A second unit of zero is dropped, so 3 days and 0 hours read "3d ago".
    if (second >= 1) return fmt::format("{}{} {}{} ago", first, firstUnit, second, secondUnit);
    return fmt::format("{}{} ago", first, firstUnit);
}

TimeAgoLabel Refreshed(std::string text, std::optional<int> refreshSeconds, int64_t ageMs) {
    if (!refreshSeconds) return {std::move(text), std::nullopt, std::nullopt};
    const int64_t beatMs = int64_t{*refreshSeconds} * 1000;
    // The second modulo keeps the result in range for negative ages. On a 15 s beat, an age of
    // 100000 ms is 10000 into the beat and waits 5000; an age of -4000 is 11000 into it and waits
    // 4000. On an exact multiple the wait is a whole beat, not zero.
    const int64_t intoBeat = ((ageMs % beatMs) + beatMs) % beatMs;
    return {std::move(text), refreshSeconds, beatMs - intoBeat};
}

}  // namespace

TimeAgoLabel TimeAgoLabel::Of(int64_t ageMs) {
    const int64_t totalDays = ageMs / kDayMs;
    const int64_t years = totalDays / kDaysInYear;
    const int64_t months = (totalDays / kDaysInMonth) % kMonthsInYear;
    const int64_t days = totalDays % kDaysInMonth;
    const int64_t hours = (ageMs / kHourMs) % 24;
    const int64_t minutes = (ageMs / kMinuteMs) % 60;

    if (years >= 1) return Refreshed(TwoUnits(years, "year", months, "month"), std::nullopt, ageMs);
    if (months >= 1) return Refreshed(TwoUnits(months, "month", days, "d"), 3600, ageMs);
    if (days >= 1) return Refreshed(TwoUnits(days, "d", hours, "h"), 900, ageMs);
    if (hours >= 1) return Refreshed(TwoUnits(hours, "h", minutes, "min"), 30, ageMs);
    if (minutes >= 1) return Refreshed(fmt::format("{}min ago", minutes), 15, ageMs);
    return Refreshed("A moment ago", 15, ageMs);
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
        // The pending timer was set for the old age; without this it would fire as well. While
        // disabled, the age is only stored and OnEnable renders it.
        CancelInvoke("TimeAgo");
        TimeAgo();
    }
}

void TextTimeAgo::TimeAgo() {
    // Widened to 64 bits before the addition, so that the sum cannot overflow.
    const TimeAgoLabel label = TimeAgoLabel::Of(int64_t{unixTime} + Util::TimeDiff(givenAt));
    if (label.refreshInMs) InvokeTimeAgo(static_cast<float>(*label.refreshInMs) / 1000);
    if (text) text->text = label.text;
}

void TextTimeAgo::InvokeTimeAgo(float delay) {
    Invoke("TimeAgo", delay, [this] { TimeAgo(); });
}

}  // namespace hb
