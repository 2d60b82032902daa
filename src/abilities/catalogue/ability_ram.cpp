/*
 * OnLocation fixes the destination and readies the tank, OnActiveUpdate drives it there, and
 * OnTriggerEnter handles enemies met on the way. The server role alone switches on the ram
 * collider and phasing, and Off undoes both. The list of rammed enemies spans one activation,
 * which keeps an enemy from being hit twice by the same ram.
 */
#include "abilities/catalogue/ability_ram.h"

#include <algorithm>

#include "abilities/catalogue/cue.h"
#include "abilities/catalogue/movement.h"
#include "abilities/framework/object_pool.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_move.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

constexpr float kEffectHeight = 7;

}  // namespace

void AbilityRam::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, isAOE, tankCollider, effect, ramCollider, doFullRange);
}

void AbilityRam::OnLoad() {
    AddFlags(AbilityFlags::DisablesNav | AbilityFlags::DisablesCollision | AbilityFlags::Kinematic);
    // A collider bound in the template wins; otherwise the tank's own is used.
    if (!tankCollider) tankCollider = tank->tankCollider;
    if (ramCollider) ramCollider->SetEnabled(false);
    if (!effect) return;
    effect->SetParent(ObjectPool::transform);
    if (const Ref<SceneObject> offset = effect->Find("Offset"))
        offset->SetLocalPosition({0, kEffectHeight, stats.range});
    effect->SetActive(false);
}

void AbilityRam::OnLocation(Vec3 location) {
    const Vec3 from = tank->object->Position();
    targetPosition = location;
    if (doFullRange) {
        const Vec3 start = tankCollider ? tankCollider->object->Position() : from;
        // The chosen point gives only the direction. With a range of 20, the tank and its collider
        // at the origin and a location of (3, 0, 4), the direction is (0.6, 0, 0.8) and the target
        // (12, 0, 16).
        targetPosition = start + Normalized(location - from) * stats.range;
    }
    DropPath(*tank);
    if (isServer()) {
        if (ramCollider) {
            ramCollider->SetRadius(stats.radius);
            ramCollider->SetEnabled(true);
        }
        if (tankCollider) object->SetLayer(tankCollider->object->Layer());
        // Kept as the start of the ram's path, which PushedTo needs once the tank has moved on.
        sourcePosition = from;
        Extensions::BitSet(tank, BitInteractable::Phasing);
    }
    SpeedTrails(*tank, true);
    PlayCue(object);
    // Looking at the target from the tank's own height keeps the hull level.
    tank->object->LookAt(WithY(targetPosition, from.y));
    if (effect) {
        effect->SetRotation(tank->object->Rotation());
        effect->SetPosition(tank->object->Position());
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void AbilityRam::OnActiveUpdate() {
    if (TravelToward(*tank, targetPosition, kRate)) FinishActivating();
}

bool AbilityRam::HasRammed(const Interactable* interactable) const {
    return std::ranges::any_of(rammedInteractables,
                               [interactable](const Ref<Interactable>& held) { return held == interactable; });
}

// With isAOE the push is sideways from the path, otherwise straight away from the tank. For a path
// along z and an enemy at (2, 0, 5), the first pushes along x; with the tank at (0, 0, 4), the
// second pushes along (2, 0, 1). The distance is added to where the enemy stands now.
Vec3 AbilityRam::PushedTo(Vec3 position) const {
    const Vec3 away =
        isAOE ? WithY(-Interactable::Vector3ToNearestOnLineSegment(targetPosition, sourcePosition, position), 0)
              : Flat(position - tank->object->Position());
    return position + Normalized(away) * (stats.radius + kPushBeyondRadius);
}

void AbilityRam::OnTriggerEnter(Collider& other) {
    const Ref<Interactable> hit = other.object->GetComponent<Interactable>();
    // A phasing enemy is passed over without being recorded, so it can still be rammed if it
    // enters again later in the same activation.
    if (!hit || !Extensions::IsEnemy(hit, tank->team) || Extensions::IsPhasing(hit) || HasRammed(hit)) return;
    rammedInteractables.push_back(hit);
    const Ref<InteractableTank> rammed = hit.As<InteractableTank>();
    // Only a tank with an enabled agent is pushed; other enemies stay put but still take the
    // damage below.
    if (rammed && rammed->agent && rammed->agent->IsEnabled() && rammed->move) {
        rammed->move->TransitToPosition_Server(PushedTo(rammed->object->Position()));
    }
    if (isServer()) hit->Damage(stats.damage, tank->nid, this);
}

void AbilityRam::Off() {
    if (isServer()) {
        Extensions::BitClear(tank, BitInteractable::Phasing);
        if (ramCollider) ramCollider->SetEnabled(false);
        // Clearing the list lets the next ram hit the same enemies again.
        rammedInteractables.clear();
    }
    SpeedTrails(*tank, false);
}

void AbilityRam::TearDown() {
    // OnLoad moved the effect under the pool, so it is destroyed here by hand.
    if (effect) effect->Destroy();
}

}  // namespace hb
