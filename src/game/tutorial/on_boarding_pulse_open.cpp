/*
 * Scales the panel with a punch ease at each enable, then, after a delay, switches on an optional
 * second element and punches that too. OnDisable hides the element and cancels the pending call,
 * so it cannot appear on a closed panel and the next enable starts over.
 */
#include "game/tutorial/on_boarding_pulse_open.h"

#include "platform/scene/bindings.h"
#include "platform/tween/tween.h"

namespace hb {
namespace {

constexpr float kPanelScale = 1.23f;
constexpr float kPanelSeconds = 1.09f;
constexpr float kSecondScale = 1.17f;
constexpr float kSecondSeconds = 0.99f;

}  // namespace

void OnBoardingPulseOpen::Describe(Bindings& bind) { HB_FIELDS(bind, gameObjectDelayAppear, delayAppear); }

void OnBoardingPulseOpen::OnStart() {
    init = true;
    OnEnable();
}

void OnBoardingPulseOpen::OnEnable() {
    // An enable that comes before OnStart is passed over; OnStart sets the flag and calls this
    // itself.
    if (!init) return;
    Tween::Scale(object, kPanelScale, kPanelSeconds).SetEase(Ease::Punch);
    if (!gameObjectDelayAppear) return;
    Invoke("AppearDelay", delayAppear, [this] {
        gameObjectDelayAppear->SetActive(true);
        Tween::Scale(gameObjectDelayAppear, kSecondScale, kSecondSeconds).SetEase(Ease::Punch);
    });
}

void OnBoardingPulseOpen::OnDisable() {
    if (gameObjectDelayAppear) gameObjectDelayAppear->SetActive(false);
    CancelInvoke("AppearDelay");
}

}  // namespace hb
