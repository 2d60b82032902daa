/*
 * Keeps a fixed pool of `stats.units` shells, filled in once on load, and hands out an idle one
 * per shot. A shell can be fired again once it is idle, so the pool size limits how many fly at
 * once.
 */
#include "abilities/catalogue/ability_shot.h"

#include "abilities/catalogue/launchers.h"
#include "abilities/objects/shot.h"
#include "game/tank/interactable_tank.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityShot::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, shotPrefab, audioSource);
}

void AbilityShot::OnLoad() {
    hitMask = tank->enemyMask;
    shots = MakeProjectiles<Shot>(shotPrefab, stats.units, *tank);
    for (const Ref<Shot>& shot : shots) {
        shot->nid = tank->nid;
        shot->team = tank->team;
        shot->amount = stats.damage;
        shot->range = stats.range;
        shot->ability = this;
    }
}

// Animation and sound follow only a shell that really left, so a caller may try again after a
// false without side effects.
bool AbilityShot::Shooting(const SceneObject& cannonTransform, float targetHeight) {
    const Ref<Shot> shot = FirstIdle(shots);
    if (!shot) return false;
    shot->Fire(cannonTransform, targetHeight);
    PlayTriggerAnimation();
    if (audioSource) audioSource->Play();
    return true;
}

void AbilityShot::TearDown() { DestroyAll(shots); }

}  // namespace hb
