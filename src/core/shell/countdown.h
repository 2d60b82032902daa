#pragma once

#include <string>

#include "platform/scene/component.h"

namespace hb {

class Text;

/// Writes the time left until the daily shop reset into every text that asks for it.
class Countdown : public Component {
public:
    static inline Ref<Countdown> Instance;
    static inline std::vector<Ref<Text>> textCountdowns;
    static inline float secondsUntil = 0;

    /// Forgets the texts that are not marked `doNotDelete`.
    void Clear();

    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    friend class TimeCountdown;

    static void Tick();

    /// What the texts show, for one that registers between two ticks.
    static inline std::string timeLeft;
};

/// Has the text on its object show the countdown.
class TimeCountdown : public Component {
public:
    bool doNotDelete = false;

    void Describe(Bindings& bind) override;
    void OnStart() override;
};

}  // namespace hb
