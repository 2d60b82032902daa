#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace hb {

class AudioSource;
class Text;

/// The match clock. It counts by itself, and only while the match runs.
class PageGameCountdown : public Component {
public:
    Ref<Text> text;
    /// The tick of the last seconds, and the sound at zero.
    Ref<AudioSource> audioSource;
    Ref<AudioSource> audioSourceLong;
    Color overtimeColor{0, 0, 1, 1};
    Color warningColor{1, 0, 0, 1};
    /// Goes on below zero, unseen.
    int16_t secondsToZero = 333;

    void GametimeSet(int16_t value);
    /// Adds to the time that is left.
    void OvertimeSet(int16_t value);
    void GametimeStop();

    void Describe(Bindings& bind) override;
    void OnStart() override;
    void OnDisable() override { CancelInvokes(); }

private:
    void Countdown();
    void TextColorSet();
    void Display();
    void Warn();
};

}  // namespace hb
