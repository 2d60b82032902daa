/*
 * Each activation starts a chain in which SpawnNewDrone() launches one drone and schedules the
 * next. A flag shared by the calls chooses between attack and repair, and a counter ends the
 * chain. Turning the ability off cancels the launch that is pending.
 */
#include "abilities/catalogue/ability_drone_swarm.h"

#include "abilities/catalogue/cue.h"
#include "abilities/objects/drone_defense.h"
#include "abilities/objects/drone_offense.h"
#include "abilities/objects/saviour_drone.h"
#include "abilities/objects/saviour_drone_repository.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

constexpr std::string_view kSpawnNewDrone = "SpawnNewDrone";

}  // namespace

void AbilityDroneSwarm::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, saviour);
}

void AbilityDroneSwarm::OnLoad() {
    if (!saviour) saviour = tank->object->GetComponent<SaviourDroneRepository>();
}

void AbilityDroneSwarm::On() {
    // Only the count starts afresh; the attack or repair turn carries over from the last swarm.
    dronesRemaining = stats.units;
    PlayTriggerAnimation();
    PlayCue(object);
    SpawnNewDrone();
}

void AbilityDroneSwarm::SpawnNewDrone() {
    if (!saviour) return;
    // A drone beyond the store's size, taken at once: the swarm flies even from a full store and leaves its stock.
    ++saviour->MaxDroneCount;
    saviour->AddDrone(false);
    const Ref<SaviourDrone> drone =
        saviour->DroneCount() > 0 ? saviour->UseDrone().As<SaviourDrone>() : Ref<SaviourDrone>();
    // Restored before the early return, so the store keeps its size even when no drone came out.
    --saviour->MaxDroneCount;
    if (!drone) return;
    if (!isDefenseNext) {
        const std::uint8_t nid = Interactable::GetClosestEnemyNidAtLocation(tank->team, object->Position(), stats.range,
                                                                            TypeInteractable::AutoTargetable, true);
        const Ref<Interactable> enemy = nid != 0 ? Interactable::GetByNid(nid) : Ref<Interactable>();
        if (enemy && drone->droneOffense) {
            drone->droneOffense->Fire(enemy, stats.damage, stats.radius);
        } else {
            isDefenseNext = true;
        }
    }
    // Not an else: the branch above may just have set the flag, and then this same drone repairs.
    if (isDefenseNext && drone->droneDefense) drone->droneDefense->StartProtecting(stats.healing, stats.range);
    drone->ExplodeDelay(stats.duration);
    // After such a fallback the flag turns false again, so the next drone looks for an enemy once
    // more.
    isDefenseNext = !isDefenseNext;
    if (--dronesRemaining > 0) Invoke(kSpawnNewDrone, spawnInterval, [this] { SpawnNewDrone(); });
}

void AbilityDroneSwarm::Off() { CancelInvoke(kSpawnNewDrone); }

}  // namespace hb
