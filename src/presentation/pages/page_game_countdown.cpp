/*
 * Keeps the match clock and its warnings. A repeating call takes off one second at a time while
 * the game runs and redraws the text, and from the warning threshold down each redraw also pulses,
 * turns the text to the warning colour and plays a sound. At zero the long sound plays, and in the
 * tutorial a box opens whose button leaves the match.
 */
#include "presentation/pages/page_game_countdown.h"

#include "core/shell/page_message_box.h"
#include "game/match/game_manager.h"
#include "game/tutorial/on_boarding.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/bindings.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "presentation/pages/page_game.h"

namespace hb {
namespace {

constexpr int kWarningSeconds = 30;
constexpr float kPulseScale = 1.17F;
constexpr float kPulseSeconds = 0.23F;
/// The tick grows louder towards this volume at zero.
constexpr float kLastTickVolume = 0.42F;
// The volume is clamped, so the first ticks are silent: 30 seconds give 0.42 - 0.513, which
// becomes 0. At 24 seconds it is about 0.01, and at 10 about 0.25.
constexpr float kTickVolumePerSecond = 0.0171F;
constexpr float kTutorialHintSeconds = 5;

void TimeOutTutorial() {
    OnBoarding::Instance->TapClear();
    OnBoarding::Instance->background->SetActive(false);
    MessageBox box;
    box.title = "Time Out";
    box.message = "Your time ran out!";
    box.buttonActive = {0};
    box.closeSameAsOkay = true;
    box.onClick0 = PageGame::CloseForced;
    PageMessageBox::Instance->Show(box);
}

}  // namespace

void PageGameCountdown::Describe(Bindings& bind) {
    HB_FIELDS(bind, text, audioSource, audioSourceLong, overtimeColor, warningColor);
}

void PageGameCountdown::OnStart() {
    text->text.clear();
    TextColorSet();
}

void PageGameCountdown::TextColorSet() {
    if (!GameManager::Instance) return;
    text->color = HasAny(GameManager::Instance->bitGame, BitGame::IsOvertime) ? overtimeColor : kWhite;
}

void PageGameCountdown::GametimeSet(int16_t value) {
    secondsToZero = value;
    TextColorSet();
    // A clock that is already repeating keeps its beat and only takes the new value. Nothing is
    // drawn here, and a step subtracts before it draws, so 120 first appears as 01:59.
    if (!IsInvoking("Countdown")) InvokeRepeating("Countdown", 0, 1, [this] { Countdown(); });
}

void PageGameCountdown::OvertimeSet(int16_t value) {
    // Time that ran on below zero counts against the addition: at -3, adding 60 leaves 57.
    secondsToZero = static_cast<int16_t>(secondsToZero + value);
    // The colour is reset before drawing, so that Display can still turn it back to the warning
    // colour.
    TextColorSet();
    Display();
}

void PageGameCountdown::GametimeStop() {
    secondsToZero = 0;
    CancelInvokes();
    // Drawing zero passes through Warn, so stopping the clock also sets off what happens at zero.
    Display();
}

void PageGameCountdown::Countdown() {
    // The repeating call goes on while the game is not running, but takes nothing off.
    if (!GameManager::isGameRunning) return;
    --secondsToZero;
    Display();
}

void PageGameCountdown::Display() {
    // Below zero the last text stays, and the zero sound is not repeated.
    if (secondsToZero < 0) return;
    text->text = ToPadded(secondsToZero / 60, 2) + ":" + ToPadded(secondsToZero % 60, 2);
    if (secondsToZero <= kWarningSeconds) Warn();
}

void PageGameCountdown::Warn() {
    text->color = warningColor;
    text->object->SetLocalScale(Vec3(kPulseScale));
    Tween::Scale(text->object, 1, kPulseSeconds);

    const bool tutorial = GameManager::onBoarding && OnBoarding::Instance;
    if (secondsToZero == 0) {
        audioSourceLong->Play();
        if (tutorial) TimeOutTutorial();
        return;
    }
    audioSource->volume = Clamp01(kLastTickVolume - kTickVolumePerSecond * secondsToZero);
    audioSource->Play();
    // Tests for the exact second, so that the hint comes once as the clock passes it, not at every
    // tick after.
    if (tutorial && secondsToZero == kWarningSeconds) OnBoarding::Instance->TextOverlay30Seconds(kTutorialHintSeconds);
}

}  // namespace hb
