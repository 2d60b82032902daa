/*
 * Turns a drone into a weapon against one target. Fire hands it the target, switches its collider
 * on and colours it; after that, the target no longer being alive or a touch with anything alive
 * makes the drone explode. OnDisable switches the collider off again and points the drone back at
 * its owner.
 */
#include "abilities/objects/drone_offense.h"

#include "abilities/objects/saviour_drone.h"
#include "game/interactable/interactable_state.h"
#include "game/layer_set.h"
#include "game/tank/interactable_tank.h"
#include "platform/physics/collider.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

const Color kAttacking{1, 0.25f, 0.2f, 1};

}  // namespace

void DroneOffense::Describe(Bindings& bind) { HB_FIELDS(bind, saviourDrone, droneCollider); }

void DroneOffense::Fire(const Ref<Interactable>& target, float /*damage*/, float /*radius*/) {
    SetEnabled(true);
    damageTarget = target;
    if (!saviourDrone) return;
    saviourDrone->HomeFactor *= homeFactorMultiplier;
    saviourDrone->Target = target;
    if (droneCollider) droneCollider->SetEnabled(true);
    // The layer depends on the owner's team, so the Instigator has to be set before Fire; without
    // one the drone keeps the layer it had.
    if (saviourDrone->Instigator) saviourDrone->object->SetLayer(LayerSet::Damage(saviourDrone->Instigator->team));
    saviourDrone->SetColor(kAttacking);
}

void DroneOffense::OnUpdate() {
    if (!Extensions::IsAlive(damageTarget)) Explode();
}

void DroneOffense::OnTriggerEnter(Collider& other) {
    if (Extensions::IsAlive(other.object->GetComponent<Interactable>())) Explode();
}

void DroneOffense::OnDisable() {
    if (droneCollider) droneCollider->SetEnabled(false);
    if (saviourDrone) saviourDrone->Target = saviourDrone->Instigator;
}

void DroneOffense::Explode() {
    if (saviourDrone) saviourDrone->Explode();
}

}  // namespace hb
