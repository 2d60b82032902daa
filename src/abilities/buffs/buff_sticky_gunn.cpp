#include "abilities/buffs/buff_sticky_gunn.h"

#include "game/tank/interactable_tank.h"
#include "game/tank/tank_move.h"

namespace hb {

void BuffStickyGunn::SetUp() {
    origin = object->Position();
    stickyEffect = CreateEffect(StickyEffectPrefab, object);
    // TODO(feature): give the effect's StickyGunnEffect this object as TankTransform, and switch it on anchored here.
}

void BuffStickyGunn::OnTick() {
    if (tank && Length(Flat(object->Position() - origin)) > MaxDistance) tank->move->TransitToPosition(origin);
}

void BuffStickyGunn::TearDown() {
    if (stickyEffect) stickyEffect->Destroy();
}

}  // namespace hb
