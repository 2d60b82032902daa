/*
 * On heals in the server role alone, passing the tank's own id along with the amount, and replays
 * the effect in any role.
 */
#include "abilities/catalogue/ability_heal.h"

#include "abilities/catalogue/placing.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityHeal::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, effect);
}

void AbilityHeal::OnLoad() {
    if (effect) effect->SetActive(false);
}

void AbilityHeal::On() {
    if (isServer()) tank->Heal(stats.healing, tank->nid);
    Replay(effect);
}

}  // namespace hb
