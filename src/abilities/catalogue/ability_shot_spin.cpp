/*
 * Turns the tank by frame time and fires a volley from both cannons whenever the shot timer has
 * run out, until the turned angle reaches the limit. On takes the rotation away from navigation
 * and Off gives it back, so the two must stay paired.
 */
#include "abilities/catalogue/ability_shot_spin.h"

#include "abilities/catalogue/launchers.h"
#include "abilities/objects/shot.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/audio/audio_source.h"
#include "platform/io/log.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityShotSpin::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, turretLeftMeshName, turretRightMeshName, shotPrefab, shotCount, audioSource);
}

void AbilityShotSpin::OnCreate() {
    // Without a tank the base creation is skipped altogether, because the later steps use the tank
    // unchecked.
    if (!tank && !object->GetComponentInParent<InteractableTank>()) {
        Log::Error("Tank is null - AbilityShotSpin");
        return;
    }
    Ability::OnCreate();
}

void AbilityShotSpin::OnLoad() {
    cannonTransformLeft = object->FindDescendant(turretLeftMeshName);
    cannonTransformRight = object->FindDescendant(turretRightMeshName);
    shots = MakeProjectiles<Shot>(shotPrefab, shotCount, *tank);
    for (const Ref<Shot>& shot : shots) {
        shot->nid = tank->nid;
        shot->team = tank->team;
        shot->amount = stats.damage;
        shot->range = stats.range;
    }
    onLoaded = true;
}

// At 750 degrees per second, 720 degrees take 0.96 seconds and 1,080 take 1.44.
float AbilityShotSpin::SpinLimit() const {
    return HasAny(stats.bitAbilityUnlock, BitAbilityUnlock::Level1) ? 1080.0f : 720.0f;
}

void AbilityShotSpin::On() {
    totalRotation = 0;
    // The ground angle of the tank's heading, so that the first volley leaves where the cannons point.
    initialRotation = 90 - tank->object->Yaw();
    rotationHold = tank->NavUpdatesRotation.Add(false);
    tank->controlledExternal = true;
}

void AbilityShotSpin::OnActiveUpdate() {
    // Returning here skips the turn as well, so a tank that cannot fire pauses its spin and does
    // not lose part of it.
    if (!Extensions::CanFire(tank)) return;
    if (Time::Now() > shotTimer) {
        const float interval = totalRotation < kSlowerAfter ? stats.pulse : 2 * stats.pulse;
        // Yaw grows while the ground angle falls, hence the minus. A yaw of 30 starts at 60; after
        // a turn of 90 the yaw is 120 and the angle 60 - 90 = -30, which is again 90 - 120.
        const float angle = initialRotation - totalRotation;
        for (const bool left : {true, false}) {
            // The timer moves only when a shell has left, so with none idle the next update tries
            // again. The time test stands outside the loop, or the left cannon's shot would hold
            // back the right one.
            if (Shoot(angle, left)) shotTimer = Time::Now() + interval;
        }
    }
    const float turn = kDegreesPerSecond * Time::Delta();
    tank->object->SetYaw(tank->object->Yaw() + turn);
    totalRotation += turn;
    if (totalRotation >= SpinLimit()) FinishActivating();
}

bool AbilityShotSpin::Shoot(float angle, bool left) {
    const Ref<Shot> shot = FirstIdle(shots);
    if (!shot) return false;
    const Ref<SceneObject>& cannon = left ? cannonTransformLeft : cannonTransformRight;
    const float radians = glm::radians(angle);
    shot->Fire(cannon ? cannon->Position() : object->Position(), {std::cos(radians), 0, std::sin(radians)});
    if (audioSource) audioSource->Play();
    return true;
}

void AbilityShotSpin::Off() {
    rotationHold.Remove();
    tank->controlledExternal = false;
}

void AbilityShotSpin::TearDown() {
    if (onLoaded) DestroyAll(shots);
}

}  // namespace hb
