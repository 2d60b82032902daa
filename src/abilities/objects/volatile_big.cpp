/*
 * Moves a shell to a point over a set time, then bursts it and sends small shells at the enemies
 * around. Fire stores the flight, OnUpdate follows it by the clock, and Split ends it. Deactivate
 * goes straight to Detonate, so that way no small shells are released.
 */
#include "abilities/objects/volatile_big.h"

#include "abilities/objects/volatile_small.h"
#include "game/compressed_pose.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "presentation/effects/fx_pool.h"

namespace hb {
namespace {

constexpr float kBlastHeight = 5;

}  // namespace

void VolatileBig::Fire(Vec3 target, float time, float radius, const Ref<InteractableTank>& instig) {
    targetLocation = target;
    splitTime = time;
    hitRadius = radius;
    instigator = instig;
    // The flight starts from where the object stands, so place it before calling Fire.
    startLocation = object->Position();
    startTime = Time::Now();
    object->SetActive(true);
}

void VolatileBig::OnUpdate() {
    // A splitTime of zero or less splits on the first update and avoids the division.
    const float t = splitTime > 0 ? (Time::Now() - startTime) / splitTime : 1;
    if (t < 1) {
        object->SetPosition(Extensions::SmoothStep(startLocation, targetLocation, t));
        return;
    }
    object->SetPosition(targetLocation);
    Split();
}

void VolatileBig::Split() {
    Detonate();
    if (!instigator) return;
    const Vec3 at = object->Position();
    for (const Ref<Interactable>& candidate : Interactable::All()) {
        if (!Extensions::IsAliveEnemy(candidate, instigator->team)) continue;
        // Height is left out of the distance.
        if (Length(Flat(candidate->object->Position() - at)) < hitRadius) FireSmallMissile(candidate);
    }
}

void VolatileBig::FireSmallMissile(const Ref<Interactable>& target) {
    const Ref<hb::VolatileSmall> shell = FirstIdle(VolatileSmall);
    if (!shell) return;
    // Must come before Fire, which takes the shell's first direction from its position.
    shell->object->SetPosition(object->Position());
    shell->Fire(target, SmallProjectileSpeed, instigator);
}

void VolatileBig::Detonate() {
    if (!object->IsActive()) return;
    FxPool::ExplosionSmall(object, kBlastHeight);
    object->SetActive(false);
}

}  // namespace hb
