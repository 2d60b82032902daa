#pragma once

#include <array>
#include <optional>

#include "game/tank/enable_after_skin_loaded.h"

namespace hb {

class Ability;
class AbilityShot;
class Interactable;
class InteractableTank;
class ParticleSystem;

/// Picks a target within its arc, turns the turret mesh after it and fires the tank's basic shot. Every client runs it
/// for every tank; the damage is the server's.
class TankTurret : public EnableAfterSkinLoaded {
public:
    /// The target that a turret holds.
    struct AcquiredTarget {
        /// 0 for none.
        std::uint8_t nid = 0;
        Ref<Interactable> target;

        void Reset() { *this = {}; }
        void SetTarget(Interactable& value);
    };

    Ref<InteractableTank> tank;
    Ref<AbilityShot> tankShot;
    /// Optional: an ability whose object turns with the turret.
    Ref<Ability> linkedAbility;
    /// Optional: moved to the muzzle, and played at each shot.
    Ref<ParticleSystem> muzzleFlash;
    /// The resting yaw and the firing arc, in degrees from the hull's forward direction.
    float idleAngle = 0;
    float minAngle = -180;
    float maxAngle = 180;
    /// The object in the skin's model that turns.
    std::string turretMeshName;
    Vec3 cannonOffsetFromTurretCenter;

    AcquiredTarget acquisition;

    void Describe(Bindings& bind) override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    static constexpr float RotationTimeConstant = 4;

    void TurretUpdate();
    /// Whether it is an enemy that can be shot at, within the arc and at most `range` away.
    bool CanEngage(const Interactable* target, float range) const;
    /// The turret's local rotation towards its target, if it may fire at that now.
    std::optional<Quat> Aim() const;
    void TurnTowards(Quat desired);
    void Fire2();
    bool IsShotBlocked() const;

    Ref<SceneObject> turretTransform;
    Ref<SceneObject> cannonTransform;
    float acquisitionRange = 0;
    float stickyRange = 0;
    /// The game times of the next shot and the next choice of a target.
    float shotCooldown = 0;
    float turretUpdateTime = 0.1f;
    /// This turret's place on its tank.
    int turretId = 0;
    /// Turrets that hold targets at the same time take turns: a shot goes off only where `nops` is non-zero, and the
    /// first turret starts one step later than the others.
    static constexpr std::array<std::uint8_t, 6> nops{0, 1, 0, 1, 0, 1};
    std::uint8_t nopIndex = 0;
    Quat idleRotation;
    Quat previousTurretLocalRotation;
    /// What the mesh was left at. Anything else was put there by an animation.
    Quat writtenRotation;
};

/// The two turrets of a twin tank, which share one object.
class TankTurretLeft : public TankTurret {};
class TankTurretRight : public TankTurret {};

}  // namespace hb
