#include "abilities/catalogue/ability_stun_area.h"

#include "game/layer_set.h"

namespace hb {

void AbilityStunArea::OnCreate() {
    message = "Stunned";
    AreaAbility::OnCreate();
}

void AbilityStunArea::OnLoad() {
    stats.value = RoundedStat(stats.value);
    // Every side's tanks meet this layer: the area sorts friend from foe itself.
    PrepareArea(LayerSet::Team(), "FX");
}

}  // namespace hb
