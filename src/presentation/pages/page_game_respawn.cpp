/*
 * Counts the seconds to the respawn, with one delayed tick that books the next. Showing the page
 * switches on the camera effect and starts the count; hiding it ends both.
 */
#include "presentation/pages/page_game_respawn.h"

#include "game/input/local_player.h"
#include "game/tank/interactable_tank.h"
#include "lounge/audio/audio_2d.h"
#include "platform/scene/bindings.h"
#include "platform/ui/text.h"
#include "presentation/camera/camera_manager.h"

namespace hb {
namespace {

constexpr int kTickMs = 1000;
constexpr int kTickSound = 12;

}  // namespace

void PageGameRespawn::Describe(Bindings& bind) { HB_FIELDS(bind, text); }

void PageGameRespawn::OnCreate() {
    Instance = this;
    object->SetActive(false);
}

void PageGameRespawn::OnDisable() {
    InvokingAction::Remove(pendingTick);
    CameraManager::FX_Terminated(false);
}

void PageGameRespawn::SetActive(bool shown, uint8_t counter) {
    if (!Instance) return;
    if (shown) {
        CameraManager::FX_Terminated(true);
        Instance->secondsLeft = counter;
        Instance->ShowSecondsLeft();
    } else {
        // Called directly as well, so that the tick and the effect end even when the object is
        // inactive already.
        Instance->OnDisable();
    }
    Instance->object->SetActive(shown);
}

void PageGameRespawn::ShowSecondsLeft() {
    text->text = ToText(secondsLeft);
    // Removing the earlier tick keeps a restarted count from running twice.
    InvokingAction::Remove(pendingTick);
    pendingTick = InvokingAction::Execute(this, [this] { Tick(); }, kTickMs);
}

void PageGameRespawn::Tick() {
    // A counter of 3 shows 3, 2, 1 and 0, and the fourth tick hides the page. Without a local tank
    // it stays up at 0, with no further tick, until it is hidden from elsewhere.
    if (--secondsLeft < 0) {
        if (LocalPlayer::tank) Hide();
        return;
    }
    if (Audio2D::Instance) Audio2D::Instance->PlayOneShot(kTickSound);
    ShowSecondsLeft();
}

}  // namespace hb
