/*
 * Builds one tank from a spawn record, going from an inactive prefab copy through activation to
 * the client's own start and sync handlers.
 */
#include "bench/offline_arena.h"

#include "game/compressed_pose.h"
#include "game/match/game_manager.h"
#include "platform/scene/template.h"

namespace hb::bench {

Ref<InteractableTank> PlaceTank(const GCTankSpawn& record) {
    const Ref<SceneObject> object = Template::Load(record.prefab).InstantiateInactive(GameManager::scene);
    // The pose is set while the object is inactive, so activation finds the tank already in place.
    object->SetPosition(Extensions::ToVector(record.location));
    object->SetYaw(record.rotation);
    object->SetActive(true);
    const Ref<InteractableTank> tank = object->GetComponent<InteractableTank>();
    tank->nid = record.nid;
    tank->health = record.health;
    tank->isLocalObject = record.isLocal;
    Interactable::Add(tank);
    tank->OnStartClient();
    tank->OnTankSync(record);
    return tank;
}

}  // namespace hb::bench
