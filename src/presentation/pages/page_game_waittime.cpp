/*
 * Runs a one-second tick that counts the wait down and shows it according to the match phase. Set
 * starts the tick, Countdown lowers the number and leaves the drawing to ShowNumber, and Close
 * ends it all once the number falls below zero or the match runs.
 */
#include "presentation/pages/page_game_waittime.h"

#include "core/tables/tables.h"
#include "game/match/game_manager.h"
#include "lounge/audio/audio_2d.h"
#include "platform/scene/bindings.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

/// For so many of the last seconds the countdown beeps, while the gates open.
constexpr int kLastSeconds = 3;
constexpr int kCountdownSound = 7;
constexpr float kPulseFrom = 1.61F;
// About 0.92, so each number shrinks from 1.61 to just under its full size, and does so within the
// second before the next one.
constexpr float kPulseTo = kPulseFrom * 0.57F;
constexpr float kPulseSeconds = 0.77F;

bool InPhase(BitGame phases) { return GameManager::Instance && HasAny(GameManager::Instance->bitGame, phases); }

}  // namespace

void PageGameWaittime::Describe(Bindings& bind) {
    HB_FIELDS(bind, text, rectTransform, dimImage, textInfo, textDesc, joinedPlayers, objectives);
}

void PageGameWaittime::OnEnable() {
    // An arena without a row leaves the description as it was.
    if (const DataArena* arena = FindRow(ArenaIO::data, &DataArena::id, GameManager::arena.id))
        textDesc->text = arena->desc;
}

void PageGameWaittime::Set(int16_t value) {
    waittime = value;
    if (waittime < 0 || InPhase(BitGame::Running)) {
        Close();
        return;
    }
    // A second Set would otherwise leave two ticks running, and the count would fall twice a
    // second.
    CancelInvokes();
    InvokeRepeating("Countdown", 0, 1, [this] { Countdown(); });
    textInfo->object->SetActive(true);
    object->SetActive(true);
}

void PageGameWaittime::Countdown() {
    // Lowered before it is shown: after Set(5) the first number is 4, "GO" comes on the fifth tick
    // and the sixth closes the page.
    if (--waittime < 0 || InPhase(BitGame::Running)) {
        Close();
        return;
    }
    // In other phases the count goes on unseen.
    if (!InPhase(BitGame::Waiting | BitGame::Countdown)) return;
    textInfo->object->SetActive(false);
    dimImage->SetEnabled(false);
    if (InPhase(BitGame::Countdown)) ShowNumber();
}

void PageGameWaittime::ShowNumber() {
    text->text = waittime == 0 ? "GO" : ToText(waittime);
    if (waittime == 0) objectives->SetActive(false);
    rectTransform->SetLocalScale(Vec3(kPulseFrom));
    Tween::Scale(rectTransform, kPulseTo, kPulseSeconds);

    if (waittime > kLastSeconds) return;
    // The exchange comes last, so the flag is set only when the gates are really opened, and the
    // later ticks skip the call.
    if (!GameManager::onBoarding && !std::exchange(openingGate, true)) GameManager::OpenGates(false);
    if (Audio2D::Instance) Audio2D::Instance->PlayOneShot(kCountdownSound);
}

// Deactivating the object can lead back here through OnDisable, so every step has to bear
// repeating.
void PageGameWaittime::Close() {
    CancelInvokes();
    for (const Ref<SceneObject>& part : {objectives, object, joinedPlayers, textInfo->object}) part->SetActive(false);
    dimImage->SetEnabled(true);
}

}  // namespace hb
