#include "abilities/catalogue/ability_dug_out.h"

#include "abilities/catalogue/cue.h"
#include "abilities/catalogue/movement.h"
#include "abilities/catalogue/placing.h"
#include "game/game_x.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "platform/physics/collider.h"
#include "platform/render/animation/animator.h"
#include "platform/render/effects/particle_system.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityDugOut::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, tankCollider, particleFX, amountOfFramesInAnimation);
}

float AbilityDugOut::AnimationSpeed() const {
    // Whole seconds of animation, as the animation was authored to be timed.
    const auto seconds = static_cast<float>(amountOfFramesInAnimation / kFramesPerSecond);
    // A row without a duration plays the animation at its own pace.
    return stats.duration > 0 ? seconds / stats.duration : 1;
}

bool AbilityDugOut::IsLocalTank() const { return LocalPlayer::tank == tank; }

void AbilityDugOut::OnLoad() {
    AddFlags(AbilityFlags::DisablesNav | AbilityFlags::DisablesCollision | AbilityFlags::Kinematic);
    if (particleFX) {
        if (OnLocalTeam(*tank)) TintAsOwnSide(particleFX->object);
        particleFX->sizeOverLife = Ramp<float>{{0, 1}};
        particleFX->object->SetActive(false);
    }
    ScaleToDiameter(object->Find("FX"), stats.radius);
    if (tank->animator) tank->animator->SetFloat("dugOutDuration", AnimationSpeed());
}

void AbilityDugOut::On() {
    if (IsLocalTank()) GameX::localPlayerHasControl = false;
    DropPath(*tank);
    PlayTriggerAnimation();
    SpeedTrails(*tank, true);
    PlayCue(object);
    if (stats.radius > 0 && particleFX) {
        particleFX->object->SetActive(true);
        particleFX->Play();
    }
}

void AbilityDugOut::Off() {
    SpeedTrails(*tank, false);
    if (stats.radius > 0 && particleFX) {
        particleFX->Stop();
        particleFX->object->SetActive(false);
    }
    // A burrow cut short by death or the end of the match leaves the buttons as those left them.
    if (IsLocalTank() && !Extensions::IsDead(tank) && GameManager::isGameRunning) GameX::localPlayerHasControl = true;
}

}  // namespace hb
