/*
 * Sizes and tints a field once on load, then reuses it: OnLocation moves it to the placed point
 * and shows it, Off hides it, and TearDown destroys it.
 */
#include "abilities/catalogue/ability_heal_area.h"

#include "abilities/catalogue/placing.h"
#include "abilities/framework/object_pool.h"
#include "game/tank/interactable_tank.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityHealArea::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, fx, audioSource);
}

void AbilityHealArea::OnLoad() {
    if (!fx) return;
    const Ref<SceneObject> ring = fx->Find("UI");
    const Ref<SceneObject> sparkles = fx->Find("FX");
    ScaleToDiameter(ring, stats.radius);
    SetParticleRadius(sparkles, stats.radius);
    // The other way round from the harmful areas: an enemy's repair field is the one marked apart.
    if (!OnLocalTeam(*tank)) {
        TintAsOwnSide(ring);
        TintAsOwnSide(sparkles);
    }
    // The field hangs under the pool instead of the tank, so it stays where it was placed while
    // the tank drives on. TearDown therefore has to destroy it explicitly.
    fx->SetParent(ObjectPool::transform);
    fx->SetActive(false);
}

void AbilityHealArea::OnLocation(Vec3 location) {
    targetPosition = PlacedPoint(location);
    // Only players on the tank's side hear the field being placed.
    if (audioSource && OnLocalTeam(*tank)) audioSource->Play();
    if (fx) {
        fx->SetPosition(targetPosition);
        fx->SetActive(true);
    }
}

void AbilityHealArea::Off() {
    if (fx) fx->SetActive(false);
}

void AbilityHealArea::TearDown() {
    if (fx) fx->Destroy();
}

}  // namespace hb
