/*
 * Takes a drone from the tank's store, fires it at the target with the ability's damage and
 * radius, and times its explosion. The ability is usable only while the store has a drone.
 */
#include "abilities/catalogue/ability_drone_offense.h"

#include "abilities/catalogue/cue.h"
#include "abilities/objects/drone_offense.h"
#include "abilities/objects/saviour_drone.h"
#include "abilities/objects/saviour_drone_repository.h"
#include "game/tank/interactable_tank.h"

namespace hb {

void AbilityDroneOffense::OnLoad() { droneRepository = tank->object->GetComponent<SaviourDroneRepository>(); }

bool AbilityDroneOffense::IsUsable() {
    return Ability::IsUsable() && SaviourDroneRepository::HasDrone(droneRepository);
}

void AbilityDroneOffense::OnTarget(Interactable* target) {
    PlayTriggerAnimation();
    // A target that is gone by the time the use arrives would only waste a drone.
    if (target == nullptr || !SaviourDroneRepository::HasDrone(droneRepository)) return;
    const Ref<SaviourDrone> drone = droneRepository->UseDrone().As<SaviourDrone>();
    if (!drone) return;
    PlayCue(object);
    if (drone->droneOffense) drone->droneOffense->Fire(target, stats.damage, stats.radius);
    // Set even when the drone has no offence part, so that a drone taken out still ends after the
    // duration.
    drone->ExplodeDelay(stats.duration);
}

}  // namespace hb
