/*
 * Prepares the template's missiles on load, gives them the tank's id and the damage stats in the
 * server role only, and launches one idle missile for a target. Empty missile slots are skipped
 * while the stats are written.
 */
#include "abilities/catalogue/ability_rocket.h"

#include "abilities/catalogue/launchers.h"
#include "abilities/objects/missile.h"
#include "game/tank/interactable_tank.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityRocket::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, missiles, audioSource);
}

void AbilityRocket::OnLoad() {
    PrepareMissiles(missiles, *tank);
    if (!isServer()) return;
    for (const Ref<Missile>& rocket : missiles) {
        if (!rocket) continue;
        rocket->nid = tank->nid;
        rocket->amount = stats.damage;
        rocket->critical = stats.critical;
        rocket->ability = this;
    }
}

void AbilityRocket::OnTarget(Interactable* target) {
    PlayTriggerAnimation();
    // The trigger animation has already played by now; a null target or no idle missile only
    // leaves out the sound.
    if (target == nullptr || !LaunchFirstIdle(missiles, object->Position(), target->object)) return;
    if (audioSource) audioSource->Play();
}

void AbilityRocket::TearDown() { DestroyAll(missiles); }

}  // namespace hb
