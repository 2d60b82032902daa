/*
 * Remembers where the tank stood at set-up, shows an optional effect on it, and orders it back
 * when it strays.
 */
#include "abilities/buffs/buff_sticky_gunn.h"

#include "abilities/objects/sticky_gunn_effect.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_move.h"

namespace hb {

void BuffStickyGunn::SetUp() {
    origin = object->Position();
    stickyEffect = CreateEffect(StickyEffectPrefab, object);
    if (const Ref<StickyGunnEffect> lines = stickyEffect ? stickyEffect->GetComponent<StickyGunnEffect>() : nullptr) {
        lines->TankTransform = object;
        lines->SetActive(true, object);
    }
}

void BuffStickyGunn::OnTick() {
    // Squared ground distances are compared: at a limit of 5, offsets of 3 and 4 give 25, not yet
    // too far.
    if (tank && tank->move && SqrLength(Flat(object->Position() - origin)) > MaxDistance * MaxDistance)
        tank->move->TransitToPosition(origin);
}

void BuffStickyGunn::TearDown() {
    if (stickyEffect) stickyEffect->Destroy();
}

}  // namespace hb
