#include "abilities/objects/shield_area.h"

#include "abilities/objects/damage.h"
#include "platform/physics/collider.h"
#include "platform/render/effects/forcefield.h"
#include "platform/scene/bindings.h"

namespace hb {

void ShieldArea::Describe(Bindings& bind) { HB_FIELDS(bind, forcefield, damageLayers); }

void ShieldArea::OnTriggerEnter(Collider& other) {
    if ((damageLayers & (1 << other.object->Layer())) == 0) return;
    const Ref<Damage> damage = other.object->GetComponent<Damage>();
    if (!damage) return;
    if (forcefield) forcefield->OnHit(other.object->Position(), 1);
    // Hidden, not detonated: what the dome swallows neither explodes nor hurts.
    other.object->SetActive(false);
}

}  // namespace hb
