/*
 * Takes a drone from the tank's store, sets it to protect with the ability's healing and radius,
 * and times its explosion. The ability is usable only while the store has a drone.
 */
#include "abilities/catalogue/ability_drone_defense.h"

#include "abilities/catalogue/cue.h"
#include "abilities/objects/drone_defense.h"
#include "abilities/objects/saviour_drone.h"
#include "abilities/objects/saviour_drone_repository.h"
#include "game/tank/interactable_tank.h"

namespace hb {

void AbilityDroneDefense::OnLoad() { droneRepository = tank->object->GetComponent<SaviourDroneRepository>(); }

bool AbilityDroneDefense::IsUsable() {
    return Ability::IsUsable() && SaviourDroneRepository::HasDrone(droneRepository);
}

void AbilityDroneDefense::On() {
    if (!SaviourDroneRepository::HasDrone(droneRepository)) return;
    const Ref<SaviourDrone> drone = droneRepository->UseDrone().As<SaviourDrone>();
    if (!drone) return;
    PlayTriggerAnimation();
    PlayCue(object);
    if (drone->droneDefense) drone->droneDefense->StartProtecting(stats.healing, stats.radius);
    // Set even when the drone has no defence part, so a drone taken out does not linger.
    drone->ExplodeDelay(stats.duration);
}

}  // namespace hb
