/*
 * Plays the cues while casting, then moves the tank home in On, either through the tutorial's
 * respawn or by warping the navigation agent to the spawn point. The homing effect follows the
 * move, and a delayed action returns the animator to "Reset".
 */
#include "abilities/catalogue/ability_homing.h"

#include "abilities/catalogue/cue.h"
#include "abilities/catalogue/movement.h"
#include "core/signals/invoking_action.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "game/tutorial/on_boarding_io.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/animation/animator.h"
#include "platform/scene/bindings.h"
#include "presentation/effects/fx_pool.h"

namespace hb {

void AbilityHoming::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, amountOfFramesInAnimation, tankCollider);
}

void AbilityHoming::OnLoad() {
    AddFlags(AbilityFlags::DisablesNav | AbilityFlags::DisablesCollision | AbilityFlags::CancelCastOnDamageTaken);
}

void AbilityHoming::OnCasting() {
    PlayTriggerAnimation();
    PlayCue(object);
}

void AbilityHoming::On() {
    // The old path is dropped before the move, so that the tank does not resume it from the spawn
    // point.
    DropPath(*tank);
    if (GameManager::onBoarding) {
        if (OnBoardingIO::Instance) OnBoardingIO::Instance->Respawn();
    } else if (tank->agent && tank->spawnPoint) {
        tank->agent->Warp(tank->spawnPoint->Position());
    }
    FxPool::Homing(tank->object);
    InvokingAction::Execute(
        this,
        [this] {
            // The tank and its animator are checked again because this runs after the delay.
            if (tank && tank->animator) tank->animator->Play("Reset");
        },
        kResetDelayMilliseconds);
}

}  // namespace hb
