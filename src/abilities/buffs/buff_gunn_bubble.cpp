/*
 * Hooks the target's damage signal to drain a shield, and takes over the tank's position so that
 * each tick can move it on a spring. When the shield is gone, the buff ends the ability's
 * activation and destroys itself. Teardown gives movement back.
 */
#include "abilities/buffs/buff_gunn_bubble.h"

#include "abilities/framework/ability.h"
#include "game/tank/interactable_tank.h"

namespace hb {

void BuffGunnBubble::SetUp() {
    shield = ShieldAmount;
    if (target) target->OnModifyDamageTaken.Add(this, [this](auto&&, auto& hit) { Absorb(hit.DamageAmount); });
    if (!tank) return;
    navUpdatePositionRef = tank->NavUpdatesPosition.Add(false);
    kinematicRef = tank->Kinematic.Add(true);
}

// The spring has no damping, so the tank bobs for as long as the bubble lasts.
void BuffGunnBubble::OnTick() {
    if (!tank) return;
    const Vec3 position = object->Position();
    velocity += (TargetHeight - position.y) * springConst * Time::Delta();
    object->SetPosition(WithY(position, std::max(0.0f, position.y + velocity * Time::Delta())));
}

void BuffGunnBubble::Absorb(float& damage) {
    if (burst) return;
    const float absorbed = std::min(shield, damage);
    damage -= absorbed;
    // Rounded down, so less than one point counts as empty: a shield of 10.5 hit for 10 keeps 0.5,
    // which becomes 0 and bursts.
    shield = std::floor(shield - absorbed);
    if (shield > 0) return;
    burst = true;
    CreateEffect(BurstEffect);
    if (Ability) Ability->FinishActivating();
    Destroy();
}

void BuffGunnBubble::TearDown() {
    if (!tank) return;
    navUpdatePositionRef.Remove();
    kinematicRef.Remove();
    object->SetPosition(Flat(object->Position()));
}

}  // namespace hb
