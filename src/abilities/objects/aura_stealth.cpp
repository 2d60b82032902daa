/*
 * Trigger contacts put living tanks into a map keyed by network id and take them out on exit,
 * where a tank that has died inside is removed as well.
 */
#include "abilities/objects/aura_stealth.h"

#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/physics/collider.h"

namespace hb {

void AuraStealth::OnTriggerEnter(Collider& other) {
    const Ref<InteractableTank> tank = other.object->GetComponent<InteractableTank>();
    if (Extensions::IsAlive(tank)) affected.try_emplace(tank->nid, tank);
}

void AuraStealth::OnTriggerExit(Collider& other) {
    if (const Ref<InteractableTank> tank = other.object->GetComponent<InteractableTank>()) affected.erase(tank->nid);
}

}  // namespace hb
