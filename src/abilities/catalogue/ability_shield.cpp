/*
 * Switches a trigger volume and its effect with the activation, and deactivates the damage objects
 * that touch the volume in between. The layers are worked out once on load from the tank's team,
 * so most of the filtering is a single mask test.
 */
#include "abilities/catalogue/ability_shield.h"

#include "abilities/objects/damage.h"
#include "game/layer_set.h"
#include "game/tank/interactable_tank.h"
#include "platform/physics/collider.h"
#include "platform/render/effects/forcefield.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityShield::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, fx, forcefield, myCollider);
}

void AbilityShield::OnLoad() {
    AddFlags(AbilityFlags::MulticastFinishActivation);
    // Off until On runs, so a loaded but idle shield stops nothing.
    if (myCollider) myCollider->SetEnabled(false);
    object->SetLayer(LayerSet::Shield(tank->team));
    damageLayers = LayerSet::ShieldDamage(tank->team);
    if (fx) fx->SetActive(false);
}

void AbilityShield::On() {
    if (myCollider) myCollider->SetEnabled(true);
    if (fx) fx->SetActive(true);
}

void AbilityShield::Off() {
    if (myCollider) myCollider->SetEnabled(false);
    if (fx) fx->SetActive(false);
}

void AbilityShield::OnTriggerEnter(Collider& other) {
    if ((damageLayers & LayerBit(other.object->Layer())) == 0) return;
    // The layer alone is not enough: an object without a Damage passes through.
    if (!other.object->GetComponent<Damage>()) return;
    if (forcefield) forcefield->OnHit(other.object->Position(), 1);
    // Hidden, not detonated: what the shield swallows neither explodes nor hurts.
    other.object->SetActive(false);
}

}  // namespace hb
