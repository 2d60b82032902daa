/*
 * Makes its shells at load and fires them by index. FireCannons() schedules itself for the next
 * index until the shells run out or the tank may not fire.
 */
#include "abilities/catalogue/ability_cannon.h"

#include "abilities/catalogue/launchers.h"
#include "abilities/objects/missile.h"
#include "core/signals/invoking_action.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityCannon::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, cannonPrefab, cannonTransforms);
}

void AbilityCannon::OnLoad() { missiles = MakeProjectiles<Missile>(cannonPrefab, stats.units, *tank); }

void AbilityCannon::FireCannons(int index) {
    const auto slot = static_cast<std::size_t>(index);
    // A shell still active is passed over, and the volley goes on to the next.
    if (slot < missiles.size() && missiles[slot] && !missiles[slot]->object->IsActive() && !cannonTransforms.empty()) {
        const Ref<SceneObject>& muzzle = cannonTransforms[slot % std::min<std::size_t>(2, cannonTransforms.size())];
        if (muzzle) missiles[slot]->Fire(*muzzle);
        PlayTriggerAnimation();
    }
    if (!Extensions::CanFire(tank) || slot + 1 >= missiles.size()) return;
    // The delay is in milliseconds: a pulse of 0.25 gives 250.
    InvokingAction::Execute(
        this, [this, index] { FireCannons(index + 1); }, static_cast<std::int32_t>(stats.pulse * 1000));
}

void AbilityCannon::TearDown() { DestroyAll(missiles); }

}  // namespace hb
