#pragma once

#include "game/structures/interactable_structure.h"
#include "platform/scene/template.h"

namespace hb {

class AudioSource;
class CapsuleCollider;
class Shot;

/// A defence tower. The server names its target; the client turns the head and fires as soon as that points at
/// something.
class InteractableTower : public InteractableStructure {
public:
    MaterialPtr material;
    Template shotPrefab;
    /// The size of its pool of shots.
    uint8_t shotCount = 3;
    Ref<SceneObject> headTransform;
    /// The muzzle.
    Ref<SceneObject> cannonTransform;
    Ref<CapsuleCollider> myCollider;
    Ref<AudioSource> audioSource;

    /// For targets, on the ground, and for its shots.
    float range = 41;
    /// The length of the rays that look and aim.
    float rangeWarningShot = 47;
    float rotateSpeed = 4;
    float damage = 12;
    /// Seconds from one choice of a target to the next.
    float cooldown = 1;

    Ref<Interactable> targetInteractable;
    std::vector<Ref<Shot>> shots;

    /// Shoots once at the target; 0 drops it.
    void On_ShootingRelay(uint8_t targetNid);
    void Server_Shooting(uint8_t targetNid);
    /// The first enemy in range that it can see and that is nearer than every hidden one before it.
    Ref<Interactable> GetClosestEnemyInSight() const;

    float radius() const override { return colliderRadius; }
    void FloatingBarInitialize() override;
    void OnDead() override;
    void OnDefeated() override;

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStart() override;
    void OnStartClient() override;
    void OnStartServer() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void OnJoinedMatch() override;
    void FillShotPool(bool withDamage);
    void StartChoosingTargets();
    void UpdateTarget();
    void TurnHead(Quat towards);
    void AimAt(Vec3 point);
    void FireIfOnTarget(float targetHeight);

    float colliderRadius = 0;
    /// The head's pose in the model, and its turn away from that.
    Quat restRotation;
    Quat headTurn;
    /// A shot is wanted.
    bool shoot = false;
    /// The game time before which no new target is chosen.
    float timer = 0;
};

}  // namespace hb
