/*
 * Tick runs once a second, writes the remaining time into the registered labels and counts the
 * shared seconds down; TimeCountdown registers its label as it starts.
 */
#include "core/shell/countdown.h"

#include <fmt/format.h>

#include "platform/scene/bindings.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

// Leading zero units are dropped, inner ones kept: 3605 gives "1h 0m 5s", 125 gives "2m 5s".
std::string TimeLeftText(int32_t seconds) {
    const int32_t hours = seconds / 3600;
    const int32_t minutes = seconds / 60 % 60;
    if (hours > 0) return fmt::format("{}h {}m {}s", hours, minutes, seconds % 60);
    if (minutes > 0) return fmt::format("{}m {}s", minutes, seconds % 60);
    return fmt::format("{}s", seconds);
}

}  // namespace

void Countdown::OnStart() { InvokeRepeating("Tick", 0, 1, Tick); }

void Countdown::Tick() {
    // At zero or below the labels keep their last text.
    if (!(secondsUntil > 0)) return;
    timeLeft = TimeLeftText(TruncateToInt(secondsUntil));
    for (const Ref<Text>& label : textCountdowns) {
        if (label) label->text = timeLeft;
    }
    secondsUntil -= 1;
}

void Countdown::Clear() {
    std::erase_if(textCountdowns, [](const Ref<Text>& label) {
        // The null test comes first, so a label that is gone is dropped without being asked for
        // its component.
        return !label || !label->object->GetComponent<TimeCountdown>()->doNotDelete;
    });
}

void TimeCountdown::Describe(Bindings& bind) { HB_FIELDS(bind, doNotDelete); }

void TimeCountdown::OnStart() {
    const Ref<Text> label = object->GetComponent<Text>();
    Countdown::textCountdowns.push_back(label);
    if (!Countdown::timeLeft.empty()) label->text = Countdown::timeLeft;
}

}  // namespace hb
