/*
 * Runs a turret from target choice to shot. At intervals TurretUpdate revises the held target; in
 * each late update Aim derives a local rotation from it, TurnTowards eases the mesh that way, or
 * back to idle without an aim, and Fire2 shoots when the pulse allows. A dead tank drops its
 * target, and a transit suspends all of this. OnStart has to run first, since it creates the
 * cannon and caches the ranges.
 */
#include "game/tank/tank_turret.h"

#include "abilities/catalogue/ability_shot.h"
#include "game/game_x.h"
#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_move.h"
#include "net/daemon/network_daemon.h"
#include "platform/math/smoothing.h"
#include "platform/physics/physics.h"
#include "platform/render/effects/particle_system.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

/// Shells are aimed this far above their target's feet.
constexpr float kAimLift = 0.11f;

}  // namespace

void TankTurret::AcquiredTarget::SetTarget(Interactable& value) {
    target = &value;
    nid = value.nid;
}

void TankTurret::Describe(Bindings& bind) {
    HB_FIELDS(bind, tank, tankShot, linkedAbility, muzzleFlash, idleAngle, minAngle, maxAngle, turretMeshName,
              cannonOffsetFromTurretCenter);
}

void TankTurret::OnStart() {
    // Numbers the turrets in the order they start, which decides who fires first when they take
    // turns.
    turretId = tank->turretIndex++;
    if (turretId == 0) nopIndex = 1;
    if (nopIndex >= nops.size()) nopIndex = 0;

    turretTransform = object->FindDescendant(turretMeshName);
    // A skin without this turret still fights, from the middle of its hull.
    if (!turretTransform) turretTransform = SceneObject::Create(turretMeshName, object);
    cannonTransform = SceneObject::Create("Cannon", turretTransform);
    cannonTransform->SetLocalPosition(cannonOffsetFromTurretCenter);
    if (muzzleFlash) muzzleFlash->object->SetParent(cannonTransform, KeepPose::Local);

    idleRotation = previousTurretLocalRotation = YawRotation(idleAngle);
    turretTransform->SetLocalRotation(idleRotation);
    // Read back rather than copied, so that the later equality test compares what the transform
    // really returns.
    writtenRotation = turretTransform->LocalRotation();

    // The first shot waits a whole pulse.
    shotCooldown = Time::Now() + tankShot->stats.pulse;
    acquisitionRange = tankShot->stats.range * GameX::autoTargetRangeMultiplier;
    stickyRange = tankShot->stats.range * GameX::stickySelectionRangeMultiplier;
    tank->turrets.emplace_back(this);
}

void TankTurret::OnLateUpdate() {
    if (!Extensions::IsAlive(tank)) {
        acquisition.Reset();
        return;
    }
    if (!GameManager::isGameRunning || tank->move->InTransit()) return;

    if (Time::Now() > turretUpdateTime) {
        turretUpdateTime = Time::Now() + NetworkDaemon::Instance->tankTurretUpdateInterval;
        TurretUpdate();
    }
    const std::optional<Quat> aim = Aim();
    TurnTowards(aim.value_or(idleRotation));
    if (aim) Fire2();
    if (linkedAbility) linkedAbility->object->SetLocalRotation(turretTransform->LocalRotation());
}

void TankTurret::TurretUpdate() {
    // A stealthy tank takes no new target, but keeps the one it holds.
    if (Extensions::IsStealth(tank)) return;
    Ref<Interactable> candidate;
    // The commanded target is preferred only by a turret that is engaged already.
    if (!CanEngage(acquisition.target, stickyRange)) {
        acquisition.Reset();
    } else if (acquisition.target == tank->targetInteractable) {
        return;
    } else if (CanEngage(tank->targetInteractable, acquisitionRange)) {
        candidate = tank->targetInteractable;
    }
    if (!candidate) {
        candidate = Interactable::GetClosestEnemyWithinAngle(tank->team, object, acquisitionRange, minAngle, maxAngle);
    }
    if (candidate) acquisition.SetTarget(*candidate);
}

bool TankTurret::CanEngage(const Interactable* target, float range) const {
    return Extensions::IsAliveEnemy(target, tank->team) && Extensions::IsTargetable(target) &&
           Interactable::IsInAngle(object, target->object, minAngle, maxAngle, range);
}

std::optional<Quat> TankTurret::Aim() const {
    if (!acquisition.target || tank->controlledExternal || !Extensions::CanFire(tank)) return std::nullopt;
    const Ref<SceneObject>& target = acquisition.target->object;
    // Only the arc is tested again here; range is left to TurretUpdate.
    if (!Interactable::IsInAngle(object, target, minAngle, maxAngle, Physics::kUnlimited)) return std::nullopt;
    // The inverse hull rotation brings the direction into the tank's own space, because the result
    // is used as a local rotation.
    return LookRotation(Flat(Inverse(tank->object->Rotation()) * (target->Position() - object->Position())));
}

void TankTurret::TurnTowards(Quat desired) {
    const Quat current = turretTransform->LocalRotation();
    // If the mesh is not as it was left, an animation has posed it, and the difference from idle
    // is laid over the aim. Otherwise the offset is the identity; taking the turret's own last
    // rotation for an animation would add the aim again each frame.
    const Quat animated = current == writtenRotation ? Quat() : Inverse(idleRotation) * current;
    previousTurretLocalRotation =
        Slerp(previousTurretLocalRotation, desired, SmoothingWeight(RotationTimeConstant, Time::Delta()));
    turretTransform->SetLocalRotation(animated * previousTurretLocalRotation);
    writtenRotation = turretTransform->LocalRotation();
}

void TankTurret::Fire2() {
    // The ray is cast only once the cooldown is over. A blocked shot does not restart the
    // cooldown, so it is tried again next frame.
    if (Time::Now() <= shotCooldown || IsShotBlocked()) return;
    shotCooldown = Time::Now() + tankShot->stats.pulse;
    if (tank->CurrentTargetCount() > 1) {
        // The cooldown has already restarted, so a skipped turn costs a full pulse. The first
        // turret reads entries 1, 0, 1 and the second 0, 1, 0: with equal pulses they alternate,
        // each firing at every second one.
        const bool turn = nops[nopIndex] != 0;
        nopIndex = static_cast<std::uint8_t>((nopIndex + 1) % nops.size());
        if (!turn) return;
    }
    const bool fired = tankShot->Shooting(*cannonTransform, acquisition.target->object->Position().y + kAimLift);
    if (fired && muzzleFlash) muzzleFlash->Play();
}

bool TankTurret::IsShotBlocked() const {
    if (!NetworkDaemon::Instance->raycastBeforeFire) return false;
    const auto hit = Physics::Raycast(Flat(turretTransform->Position()), Flat(turretTransform->Forward()),
                                      tankShot->stats.range, tankShot->hitMask);
    // Hitting an interactable does not count as blocked; only other colliders, such as scenery,
    // hold the shot back.
    return hit && !hit->collider->object->GetComponent<Interactable>();
}

}  // namespace hb
