/*
 * Drives the registered abilities once per update and keeps spawned objects in lists by template
 * path. An instance becomes free for reuse simply by being inactive; nothing has to hand it back.
 */
#include "abilities/framework/object_pool.h"

#include "abilities/framework/ability.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

/// One ability's failure does not keep the others from their turn. Steps may change the registry.
void ForEachAbility(std::string_view name, void (Ability::*step)()) {
    // Goes by index and reads the size afresh each time, because a step that changes the registry
    // would invalidate an iterator.
    for (std::size_t index = 0; index < Ability::abilities.size(); ++index) {
        Ability* ability = Ability::abilities[index].ability;
        if (ability != nullptr && ability->tank) RunGuarded(name, [&] { (ability->*step)(); });
    }
}

}  // namespace

void ObjectPool::Describe(Bindings& bind) { HB_FIELDS(bind, SubAbilityPrefabs); }

void ObjectPool::OnCreate() {
    transform = object;
    instance = this;
}

void ObjectPool::OnUpdate() { ForEachAbility("Ability::UpdateAbilityState", &Ability::UpdateAbilityState); }

Ref<SceneObject> ObjectPool::SpawnPrefab(const Template& prefab) {
    for (const Ref<SceneObject>& pooled : prefabPool[prefab.Path()]) {
        if (!pooled || pooled->IsActive()) continue;
        // A copy, since `pooled` refers into a list that could grow if `SetActive` led to another
        // spawn.
        const Ref<SceneObject> reused = pooled;
        reused->SetActive(true);
        return reused;
    }
    const Ref<SceneObject> created = prefab.Instantiate(transform);
    prefabPool[prefab.Path()].push_back(created);
    return created;
}

void ObjectPool::Cleanup() {
    ForEachAbility("Ability::TearDown", &Ability::TearDown);
    // Abilities are torn down before their objects go. The pool is emptied first, so the loop runs
    // over a list nothing else can change.
    for (const auto& [path, instances] : std::exchange(prefabPool, {})) {
        for (const Ref<SceneObject>& pooled : instances) {
            if (pooled) pooled->Destroy();
        }
    }
}

}  // namespace hb
