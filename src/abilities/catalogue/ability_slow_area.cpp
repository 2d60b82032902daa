/*
 * Sets the area's message before the base creation runs, and rounds the speed before the area is
 * prepared.
 */
#include "abilities/catalogue/ability_slow_area.h"

#include "game/layer_set.h"
#include "game/tank/interactable_tank.h"

namespace hb {

void AbilitySlowArea::OnCreate() {
    message = "Slowed";
    AreaAbility::OnCreate();
}

void AbilitySlowArea::OnLoad() {
    stats.speed = RoundedStat(stats.speed);
    PrepareArea(LayerSet::TeamFriend(tank->team), "FX");
}

}  // namespace hb
