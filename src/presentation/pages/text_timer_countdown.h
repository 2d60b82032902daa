#pragma once

#include "platform/scene/component.h"

namespace hb {

/// Counts down to the next battle in its object's text.
class TextTimerCountdown : public Component {
public:
    uint16_t secondsUntilNextBattle = 0;

    /// "1hour2min", "1min5sec", "5sec" or "Play Now".
    static std::string Format(int seconds);

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override { CancelInvokes(); }

private:
    void Countdown();
};

}  // namespace hb
