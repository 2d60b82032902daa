/*
 * Writes the remaining time once a second while the component is enabled, and keeps ticking at
 * zero, so that a newly set time is picked up.
 */
#include "presentation/pages/text_timer_countdown.h"

#include "platform/scene/bindings.h"
#include "platform/ui/text.h"

namespace hb {

void TextTimerCountdown::Describe(Bindings& bind) { HB_FIELDS(bind, secondsUntilNextBattle); }

void TextTimerCountdown::OnEnable() {
    InvokeRepeating("Countdown", 0, 1, [this] { Countdown(); });
}

std::string TextTimerCountdown::Format(int seconds) {
    // Seconds are dropped here: 3725 gives 1 hour and 62 % 60 = 2 minutes.
    if (seconds >= 3600) return fmt::format("{}hour{}min", seconds / 3600, seconds / 60 % 60);
    if (seconds >= 60) return fmt::format("{}min{}sec", seconds / 60, seconds % 60);
    return seconds > 0 ? fmt::format("{}sec", seconds) : "Play Now";
}

void TextTimerCountdown::Countdown() {
    object->GetComponent<Text>()->text = Format(secondsUntilNextBattle);
    // The value is unsigned and would wrap to 65535 below zero.
    if (secondsUntilNextBattle > 0) --secondsUntilNextBattle;
}

}  // namespace hb
