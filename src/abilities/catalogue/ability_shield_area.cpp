/*
 * Prepares one dome on load and reuses it for each activation: OnLocation moves and shows it, Off
 * hides it, and TearDown destroys it. The contact work is left to the ShieldArea, which gets its
 * damage layers here.
 */
#include "abilities/catalogue/ability_shield_area.h"

#include "abilities/catalogue/placing.h"
#include "abilities/framework/object_pool.h"
#include "abilities/objects/shield_area.h"
#include "game/game_x.h"
#include "game/layer_set.h"
#include "game/tank/interactable_tank.h"
#include "platform/render/renderer.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityShieldArea::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, shieldArea);
}

void AbilityShieldArea::OnLoad() {
    AddFlags(AbilityFlags::MulticastFinishActivation);
    if (!shieldArea) return;
    SceneObject* dome = shieldArea->object;
    ScaleToDiameter(dome, stats.radius);
    dome->SetLayer(LayerSet::Shield(tank->team));
    shieldArea->damageLayers = LayerSet::ShieldDamage(tank->team);
    if (const Ref<SceneObject> skin = dome->Find("FX")) {
        if (const Ref<Renderer> renderer = skin->GetComponent<Renderer>()) {
            renderer->GetMaterial()->SetColor("_InnerTint", GameX::GetTeamColor(tank->team, kInnerAlpha));
            renderer->GetMaterial()->SetColor("_OuterTint", GameX::GetTeamColor(tank->team, kOuterAlpha));
        }
    }
    // Under the pool and not under the tank, the dome stays at its point while the tank drives on.
    dome->SetParent(ObjectPool::transform);
    dome->SetActive(false);
}

void AbilityShieldArea::OnLocation(Vec3 location) {
    if (!shieldArea) return;
    // Moved before it is shown, so that it does not appear for a moment at its last place.
    shieldArea->object->SetPosition(PlacedPoint(location));
    shieldArea->object->SetActive(true);
}

void AbilityShieldArea::Off() {
    if (shieldArea) shieldArea->object->SetActive(false);
}

void AbilityShieldArea::TearDown() {
    // The dome was moved to the pool, so it does not go away together with the tank's own objects.
    if (shieldArea) shieldArea->object->Destroy();
}

}  // namespace hb
