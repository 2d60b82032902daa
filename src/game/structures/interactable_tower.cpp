/*
 * Finds an enemy in sight, turns the head towards it and fires shots from a pool. Where isServer()
 * holds, UpdateTarget chooses the target; otherwise On_ShootingRelay brings it in by nid. Both
 * raise `shoot`, and OnLateUpdate, which aims each frame, keeps that request until the firing ray
 * meets something, then spends it on one shot. OnDefeated stops the choosing and OnDead builds on
 * it.
 */
#include "game/structures/interactable_tower.h"

#include "abilities/framework/object_pool.h"
#include "abilities/objects/shot.h"
#include "game/game_x.h"
#include "game/interactable/interactable_state.h"
#include "game/layer_set.h"
#include "game/match/game_manager.h"
#include "net/protocol/game_command_table.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/scene/bindings.h"
#include "presentation/effects/fx_pool.h"
#include "presentation/hud/health_bar_manager.h"
#include "presentation/hud/mini_map.h"

namespace hb {
namespace {

constexpr std::string_view kUpdateTarget = "UpdateTarget";
constexpr float kFirstChoiceSeconds = 1;
constexpr float kChoiceSeconds = 0.2F;
constexpr float kTutorialCooldown = 3;
/// Scenery and every team, its own included: whatever is in the way blocks its view.
constexpr LayerMask kSightMask = 0xF04;
constexpr float kFiringRayHeight = 5;
constexpr float kExplosionHeight = 11;

}  // namespace

void InteractableTower::Describe(Bindings& bind) {
    Interactable::Describe(bind);
    HB_FIELDS(bind, material, shotPrefab, shotCount, headTransform, cannonTransform, myCollider, audioSource);
    HB_FIELDS(bind, range, rangeWarningShot, rotateSpeed, damage, cooldown);
}

void InteractableTower::OnCreate() {
    type = TypeInteractable::Tower;
    spawnProtocol = SpawnProto::TOWER;
    colliderRadius = myCollider->Radius();
    // Taken before the head first turns, since TurnHead applies each turn on top of this pose.
    restRotation = headTransform->LocalRotation();
}

void InteractableTower::OnStart() {
    InteractableStructure::OnStart();
    enemyMask = kSightMask;
    // Replaces the cooldown that came from the bindings.
    if (isServer()) cooldown = kTutorialCooldown;
}

void InteractableTower::OnStartClient() {
    Interactable::OnStartClient();
    MakePrivate(material);
    Paint(object, material);
}

void InteractableTower::OnStartServer() {
    Interactable::OnStartServer();
    OnTeam(team);
    armor = 0.85F;
    xpReward = 250;
    FillShotPool(true);
    StartChoosingTargets();
    active = true;
}

void InteractableTower::OnJoinedMatch() {
    HealthBarManager::Add(this);
    MiniMap::AddDot(this);
    FillShotPool(isServer());
    if (isServer()) StartChoosingTargets();
}

// The shots are parented to the pool's transform, not to the tower, so they would not go away with
// it.
void InteractableTower::OnDisable() { DestroyAll(shots); }

void InteractableTower::FillShotPool(bool withDamage) {
    // Tops the pool up to `shotCount`, so a second call on a full pool adds nothing.
    while (shots.size() < shotCount) {
        const Ref<Shot> shot = shotPrefab.Instantiate(ObjectPool::transform)->GetComponent<Shot>();
        shot->object->SetLayer(LayerSet::Damage(team));
        shot->nid = nid;
        shot->range = range;
        shot->team = team;
        // Without this, a shot keeps the amount its prefab came with.
        if (withDamage) shot->amount = damage;
        shots.push_back(shot);
    }
}

void InteractableTower::FloatingBarInitialize() {
    if (!IsStanding()) return;
    if (material) material->SetColor(kTeamTint, GameX::GetTeamColor(team));
    HealthBarManager::SetOrientation(nid, 0, 17, 0, kSmallBarScale);
}

void InteractableTower::On_ShootingRelay(uint8_t targetNid) {
    // Target 0 releases the current target, and the head then turns back to rest.
    targetInteractable = targetNid != 0 ? GetByNid(targetNid) : nullptr;
    if (targetInteractable) shoot = true;
}

void InteractableTower::Server_Shooting(uint8_t targetNid) {
    GameCommandTable::INTR_SHOOTING(targetNid, nid).SendToAllClients();
    shoot = true;
}

void InteractableTower::StartChoosingTargets() {
    InvokeRepeating(kUpdateTarget, kFirstChoiceSeconds, kChoiceSeconds, [this] { UpdateTarget(); });
}

void InteractableTower::UpdateTarget() {
    // A choice at second 10 with a cooldown of 3 blocks the next until after second 13. When no
    // enemy is found the timer stays put, so the next call searches again.
    if (!Extensions::CanFire(this) || Time::Now() <= timer) return;
    targetInteractable = GetClosestEnemyInSight();
    if (!targetInteractable) return;
    shoot = true;
    timer = Time::Now() + cooldown;
}

Ref<Interactable> InteractableTower::GetClosestEnemyInSight() const {
    float nearestSquared = range * range;
    for (const Ref<Interactable>& candidate : All()) {
        if (!Extensions::IsEnemy(candidate, team) || !Extensions::IsTargetable(candidate)) continue;
        const Vec3 position = candidate->object->Position();
        const float squared = SqrLength(Flat(position - object->Position()));
        if (squared >= nearestSquared) continue;
        const Vec3 eye = cannonTransform->Position();
        // Seeing means that the first thing the ray meets is the candidate, so a wall or another
        // tank in between hides it.
        const auto hit = Physics::Raycast(eye, Normalized(position - eye), rangeWarningShot, enemyMask);
        // The object itself: every tank of a model bears its template's name.
        if (hit && hit->collider->object == candidate->object) return candidate;
        nearestSquared = squared;
    }
    return {};
}

void InteractableTower::OnLateUpdate() {
    if (!active || !Extensions::CanFire(this) || !GameManager::isGameRunning) return;
    if (!targetInteractable) {
        // An empty turn eases the head back to its rest pose.
        TurnHead({});
    } else if (Extensions::IsDead(targetInteractable)) {
        targetInteractable = nullptr;
        // The head begins its way back on the next frame, when there is no target any more.
        return;
    } else {
        const Vec3 target = targetInteractable->object->Position();
        AimAt(target);
        if (shoot) FireIfOnTarget(target.y);
    }
    // Runs after the aiming, so a target chosen here is first aimed at on the next frame.
    if (isServer()) UpdateTarget();
}

void InteractableTower::TurnHead(Quat towards) {
    // Covers a share of the remaining angle per frame: with a speed of 3 and frames of 0.02
    // seconds, 6% of it.
    headTurn = Slerp(headTurn, towards, Time::Delta() * rotateSpeed);
    headTransform->SetLocalRotation(headTurn * restRotation);
}

void InteractableTower::AimAt(Vec3 point) {
    // Just the tower's own height is dropped. The target's stays in, so LookRotation below also
    // tilts the head.
    const Vec3 to = point - Flat(object->Position());
    TurnHead(YawRotation(SignedAngle(object->Forward(), to, kUp)));
    // The easing alone would never quite catch up with a moving target.
    const float step = Time::Delta() * rotateSpeed * kRadToDeg;
    // At a speed of 2 and 0.02 seconds the step is 0.04 radians, about 2.3 degrees. It is not
    // stored in `headTurn`, so the next TurnHead starts again from the eased turn.
    headTransform->SetRotation(RotateTowards(headTransform->Rotation(), LookRotation(to), step));
}

void InteractableTower::FireIfOnTarget(float targetHeight) {
    const Vec3 origin = WithY(object->Position(), kFiringRayHeight);
    // While the level ray meets nothing, `shoot` stays set and the next frame tries again.
    if (!Physics::Raycast(origin, Flat(headTransform->Forward()), rangeWarningShot, enemyMask)) return;
    // Cleared before a shot is sought, so with the whole pool in flight this request lapses
    // instead of firing late.
    shoot = false;
    const Ref<Shot> shot = FirstIdle(shots);
    if (!shot) return;
    shot->Fire(*cannonTransform, targetHeight);
    PlayAnimation("Shot");
    if (audioSource) audioSource->Play();
}

void InteractableTower::OnDefeated() {
    targetInteractable = nullptr;
    CancelInvoke(kUpdateTarget);
    HealthBarManager::SetActive(nid, false);
    MiniMap::RemoveDot(nid);
    // A tower that still has health when its team is defeated turns grey; a destroyed one gets
    // plain white.
    if (material) material->SetColor(kTeamTint, health > 0 ? kFallenTint : kWhite);
}

void InteractableTower::OnDead() {
    // Also cancels the repeating target choice, which would otherwise go on for a ruin.
    OnDefeated();
    active = false;
    myCollider->SetEnabled(false);
    PlayAnimation("Dead");
    FxPool::ExplosionSmall(object, kExplosionHeight);
}

}  // namespace hb
