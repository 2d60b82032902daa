#include "abilities/catalogue/ability_gunn_sling.h"

#include "abilities/buffs/buff_gunn_sling.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"

namespace hb {

void AbilityGunnSling::OnLocation(Vec3 location) {
    if (Extensions::IsStuck(tank)) return;
    buff = tank->object->AddComponent<BuffGunnSling>();
    buff->Instigator = tank;
    buff->Damage = stats.value;
    buff->DamageRadius = stats.radius;
    buff->TargetLocation = location;
    buff->Duration = stats.duration;
}

void AbilityGunnSling::TearDown() {
    if (buff) buff->Destroy();
}

}  // namespace hb
