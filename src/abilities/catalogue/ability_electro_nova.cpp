/*
 * Sizes the nova's effect to the ability's radius and hides it at load, then replays it on each
 * activation.
 */
#include "abilities/catalogue/ability_electro_nova.h"

#include "abilities/catalogue/placing.h"
#include "game/tank/interactable_tank.h"
#include "platform/render/effects/particle_system.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityElectroNova::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, pSys, effect, scaleHack);
}

void AbilityElectroNova::OnLoad() {
    if (pSys) {
        if (OnLocalTeam(*tank)) TintAsOwnSide(pSys->object);
        pSys->sizeOverLife = Ramp<float>{{0, 1}};
    }
    if (effect) {
        // A radius of 10 at the default scale of 0.2 gives a scale of 2.
        effect->SetLocalScale(Vec3(stats.radius * scaleHack));
        effect->SetActive(false);
    }
}

void AbilityElectroNova::On() { Replay(effect); }

}  // namespace hb
