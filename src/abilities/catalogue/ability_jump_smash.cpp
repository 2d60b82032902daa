/*
 * OnLocation aims the tank and stores a raised target, OnActiveUpdate travels toward it until
 * arrival finishes the activation, and Off stages the landing. The target's height belongs to the
 * climb, so Off has to ignore or replace it.
 */
#include "abilities/catalogue/ability_jump_smash.h"

#include "abilities/catalogue/cue.h"
#include "abilities/catalogue/movement.h"
#include "abilities/framework/object_pool.h"
#include "core/signals/invoking_action.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/physics/collider.h"
#include "platform/scene/bindings.h"
#include "presentation/camera/camera_manager.h"

namespace hb {
namespace {

constexpr float kLandingHeight = 0.5f;

}  // namespace

void AbilityJumpSmash::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, fx, tankCollider);
}

void AbilityJumpSmash::OnLoad() {
    AddFlags(AbilityFlags::DisablesNav | AbilityFlags::DisablesCollision | AbilityFlags::Kinematic);
    if (!fx) return;
    fx->SetParent(ObjectPool::transform);
    fx->SetActive(false);
}

void AbilityJumpSmash::OnLocation(Vec3 location) {
    if (Extensions::IsStuck(tank)) return;
    targetPosition = WithY(location, 1);
    DropPath(*tank);
    PlayTriggerAnimation();
    SpeedTrails(*tank, true);
    PlayCue(object);
    // The stored point keeps this height, and TargetPosition() returns it too. For a location of
    // (10, 0, 4) it is (10, 47, 4), and Off shows the effect at (10, 0.5, 4).
    targetPosition.y = kApex;
    // It turns on the spot; the climb is the leap's, not a tilt of the hull.
    tank->object->LookAt(WithY(targetPosition, tank->object->Position().y));
}

void AbilityJumpSmash::OnActiveUpdate() {
    if (TravelToward(*tank, targetPosition, kRate)) FinishActivating();
}

void AbilityJumpSmash::Off() {
    const Ref<InteractableTank> local = LocalPlayer::tank;
    // Compared flat, since the target's height of 47 would otherwise count as distance.
    if (local && Length(Flat(local->object->Position() - targetPosition)) <= stats.radius) {
        CameraManager::FX_EarthQuake(true);
        // The action captures nothing, so ending the quake needs no state of this ability.
        InvokingAction::Execute([] { CameraManager::FX_EarthQuake(false); }, kQuakeMilliseconds);
    }
    SpeedTrails(*tank, false);
    if (fx) {
        fx->SetPosition(WithY(targetPosition, kLandingHeight));
        // Switching off first restarts an effect still active from an earlier landing.
        fx->SetActive(false);
        fx->SetActive(true);
    }
}

void AbilityJumpSmash::TearDown() {
    if (fx) fx->Destroy();
}

}  // namespace hb
