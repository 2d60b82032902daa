/*
 * Prepares one strike effect on load and reuses it: OnLocation places and shows it with its sound,
 * Off hides it, and TearDown destroys it.
 */
#include "abilities/catalogue/ability_meteor_strike.h"

#include "abilities/catalogue/placing.h"
#include "abilities/framework/object_pool.h"
#include "game/tank/interactable_tank.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityMeteorStrike::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, fx, audioSource);
}

void AbilityMeteorStrike::OnLoad() {
    if (!fx) return;
    const Ref<SceneObject> ring = fx->Find("UI");
    ScaleToDiameter(ring, stats.radius);
    // The tank's own team sees the tinted ring; opponents see it as authored.
    if (OnLocalTeam(*tank)) TintAsOwnSide(ring);
    SetParticleRadius(fx->Find("FX"), stats.radius);
    // Under the pool the strike does not follow the tank, and TearDown must destroy it separately.
    fx->SetParent(ObjectPool::transform);
    fx->SetActive(false);
}

void AbilityMeteorStrike::OnLocation(Vec3 location) {
    targetPosition = PlacedPoint(location);
    PlayTriggerAnimation();
    if (fx) {
        fx->SetPosition(targetPosition);
        fx->SetActive(true);
    }
    if (audioSource) audioSource->Play();
}

void AbilityMeteorStrike::Off() {
    if (fx) fx->SetActive(false);
}

void AbilityMeteorStrike::TearDown() {
    if (fx) fx->Destroy();
}

}  // namespace hb
