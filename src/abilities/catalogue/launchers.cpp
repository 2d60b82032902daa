/*
 * Readies missiles and other projectiles for a tank and fires them from a list that is reused.
 * They sit under the pool's holder, on the damage layer of the tank's team, and LaunchFirstIdle
 * picks one that is not in use.
 */
#include "abilities/catalogue/launchers.h"

#include "abilities/framework/object_pool.h"
#include "abilities/objects/missile.h"
#include "abilities/objects/shot.h"
#include "abilities/objects/volatile_small.h"
#include "game/layer_set.h"
#include "game/tank/interactable_tank.h"

namespace hb {

void PrepareMissiles(const std::vector<Ref<Missile>>& missiles, const InteractableTank& tank) {
    for (const Ref<Missile>& missile : missiles) {
        if (!missile) continue;
        missile->object->SetLayer(LayerSet::Damage(tank.team));
        missile->object->SetParent(ObjectPool::transform);
    }
}

template <class T>
std::vector<Ref<T>> MakeProjectiles(const Template& prefab, int count, const InteractableTank& tank) {
    std::vector<Ref<T>> made;
    for (int index = 0; index < count && prefab; ++index) {
        const Ref<SceneObject> copy = prefab.Instantiate(ObjectPool::transform);
        copy->SetLayer(LayerSet::Damage(tank.team));
        copy->SetActive(false);
        if (const Ref<T> projectile = copy->GetComponent<T>()) made.push_back(projectile);
    }
    return made;
}

// The template's body is visible only in this source file, so each projectile type that other
// sources use needs its own instantiation here, or linking fails.
template std::vector<Ref<Missile>> MakeProjectiles(const Template&, int, const InteractableTank&);
template std::vector<Ref<Shot>> MakeProjectiles(const Template&, int, const InteractableTank&);
template std::vector<Ref<VolatileSmall>> MakeProjectiles(const Template&, int, const InteractableTank&);

bool LaunchFirstIdle(const std::vector<Ref<Missile>>& missiles, Vec3 from, SceneObject* target) {
    const Ref<Missile> missile = FirstIdle(missiles);
    if (!missile) return false;
    missile->Fire(from, target);
    return true;
}

}  // namespace hb
