/*
 * Steers a drone to a damaged friend and shows an effect once it is close. StartProtecting stores
 * the settings, enables the component and speeds the drone up. While enabled, a repeating check
 * looks for a target until it has one, then compares distances. OnDisable forgets the target,
 * sends the drone back to its owner and stops the check. Target, speed and colour are handed over
 * through the shared SaviourDrone.
 */
#include "abilities/objects/drone_defense.h"

#include "abilities/objects/saviour_drone.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

constexpr std::string_view kHealTarget = "HealTarget";
// It is compared with squared distances, so a structure has to be nearer than about 316 units to
// be picked.
constexpr float kNoneYet = 99999;
const Color kHealing{0.3f, 1, 0.45f, 1};

}  // namespace

void DroneDefense::Describe(Bindings& bind) { HB_FIELDS(bind, effect, saviourDrone); }

void DroneDefense::StartProtecting(float healing, float radius) {
    healPerSecond = healing;
    searchRadius = radius;
    SetEnabled(true);
    if (!saviourDrone) return;
    // These scale the drone's own values in place, so calling this twice without a reset in
    // between compounds them: the speed would go to 1.5 and then to 2.25 times its start.
    saviourDrone->HomeFactor *= homeFactorMultiplier;
    saviourDrone->Speed *= speedMultiplier;
    saviourDrone->SetColor(kHealing);
}

void DroneDefense::OnEnable() {
    InvokeRepeating(kHealTarget, HealInterval, HealInterval, [this] { HealTarget(); });
}

void DroneDefense::OnDisable() {
    hasTarget = false;
    healTarget = {};
    if (saviourDrone) saviourDrone->Target = saviourDrone->Instigator;
    if (effect) effect->SetActive(false);
    CancelInvoke(kHealTarget);
}

// Needs saviourDrone and its Instigator to be set, which SeekNewTarget checks first. The radius is
// measured over the ground from the owner, not from the drone, and its edge counts as inside.
bool DroneDefense::IsValidTarget(const Interactable& candidate) const {
    const Ref<InteractableTank>& owner = saviourDrone->Instigator;
    return candidate.health < candidate.healthMax && Extensions::IsAlive(&candidate) && candidate.team == owner->team &&
           Length(Flat(candidate.object->Position() - owner->object->Position())) <= searchRadius;
}

void DroneDefense::SeekNewTarget() {
    hasTarget = false;
    if (!saviourDrone || !saviourDrone->Instigator) return;
    const Vec3 home = saviourDrone->Instigator->object->Position();
    float best = kNoneYet;
    Ref<Interactable> found;
    for (const Ref<Interactable>& candidate : Interactable::All()) {
        if (!candidate->active || candidate->team != saviourDrone->Instigator->team) continue;
        if (!IsValidTarget(*candidate)) continue;
        // The first damaged tank wins outright; structures only by nearness.
        if (candidate.As<InteractableTank>()) {
            found = candidate;
            break;
        }
        const float distance = SqrLength(Flat(candidate->object->Position() - home));
        if (distance < best) {
            best = distance;
            found = candidate;
        }
    }
    if (!found) return;
    healTarget = found;
    hasTarget = true;
    saviourDrone->Target = found;
}

void DroneDefense::HealTarget() {
    if (!IsActiveAndEnabled()) return;
    // A found target is kept until OnDisable clears it, so later ticks only measure how far the
    // drone still is from it.
    if (!hasTarget) SeekNewTarget();
    if (!hasTarget || !healTarget || !saviourDrone) return;
    const float distance = Length(Flat(saviourDrone->object->Position() - healTarget->object->Position()));
    if (distance < healHitRadius && effect) effect->SetActive(true);
}

}  // namespace hb
