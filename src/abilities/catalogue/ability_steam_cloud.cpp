/*
 * Shows the cloud and sets the tank's stealth bit, then ends as soon as that bit is gone. The
 * friends inside are left to the AuraStealth, whose layer is chosen here from the tank's team.
 */
#include "abilities/catalogue/ability_steam_cloud.h"

#include "abilities/catalogue/area_ability.h"
#include "abilities/catalogue/placing.h"
#include "abilities/objects/aura_stealth.h"
#include "game/interactable/interactable_state.h"
#include "game/layer_set.h"
#include "game/tank/interactable_tank.h"
#include "platform/physics/collider.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilitySteamCloud::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, effect, colliderAura, auraStealth);
}

void AbilitySteamCloud::OnLoad() {
    stats.value = RoundedStat(stats.value);
    if (auraStealth) auraStealth->object->SetLayer(LayerSet::TeamFriend(tank->team));
    if (colliderAura) colliderAura->SetRadius(stats.radius);
    if (effect) {
        // The cloud and the aura's collider both take their size from `stats.radius`, so that what
        // is seen and what hides change together.
        ScaleToDiameter(effect->Find("SFX"), stats.radius);
        effect->SetActive(false);
    }
}

void AbilitySteamCloud::On() {
    if (effect) effect->SetActive(true);
    // Set before the first OnActiveUpdate, which would otherwise finish the ability at once.
    Extensions::BitSet(tank, BitInteractable::Stealth);
}

void AbilitySteamCloud::OnActiveUpdate() {
    if (!Extensions::IsStealth(tank)) FinishActivating();
}

void AbilitySteamCloud::Off() {
    if (effect) effect->SetActive(false);
}

}  // namespace hb
