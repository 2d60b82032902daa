/*
 * Launches one big shell at a point and lets a second activation split it while it is still
 * active. The small shells are made on load and kept in the big shell's own list, so without a big
 * shell there are none, and every step here does nothing.
 */
#include "abilities/catalogue/ability_volatile.h"

#include "abilities/catalogue/launchers.h"
#include "abilities/framework/object_pool.h"
#include "abilities/objects/volatile_big.h"
#include "abilities/objects/volatile_small.h"
#include "game/layer_set.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

constexpr float kSmallShare = 0.5f;

}  // namespace

void AbilityVolatile::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, VolatileSmallPrefab, volatileBig);
}

void AbilityVolatile::OnLoad() {
    AddFlags(AbilityFlags::SecondaryActivation);
    if (!volatileBig) return;
    volatileBig->amount = stats.damage;
    volatileBig->nid = tank->nid;
    volatileBig->object->SetParent(ObjectPool::transform);
    volatileBig->object->SetLayer(LayerSet::Damage(tank->team));
    volatileBig->object->SetActive(false);
    volatileBig->VolatileSmall = MakeProjectiles<VolatileSmall>(VolatileSmallPrefab, stats.units, *tank);
    for (const Ref<VolatileSmall>& shell : volatileBig->VolatileSmall) {
        // With a damage of 100, each small shell carries 50.
        shell->amount = stats.damage * kSmallShare;
        shell->nid = tank->nid;
    }
}

void AbilityVolatile::OnLocation(Vec3 location) {
    if (!volatileBig) return;
    PlayTriggerAnimation();
    // The shell hangs under the pool and does not follow the tank, so each launch first brings it
    // to where the tank stands now.
    volatileBig->object->SetPosition(tank->object->Position());
    volatileBig->Fire(location, BigProjectileLifeTime, stats.radius, tank);
}

bool AbilityVolatile::IsSecondaryUsable() {
    // Before the launch, and once the big shell is inactive again, there is nothing to split.
    return Ability::IsSecondaryUsable() && volatileBig && volatileBig->object->IsActive();
}

void AbilityVolatile::OnSecondary() {
    if (volatileBig) volatileBig->Split();
}

void AbilityVolatile::TearDown() {
    if (!volatileBig) return;
    // The small shells go first, because the only list of them belongs to the big shell.
    DestroyAll(volatileBig->VolatileSmall);
    volatileBig->object->Destroy();
}

}  // namespace hb
