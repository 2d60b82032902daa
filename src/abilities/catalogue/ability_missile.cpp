/*
 * Works from a fixed set of missiles that OnLoad prepares for the tank. OnTarget launches the
 * first idle one from the ability's position, and TearDown destroys the set.
 */
#include "abilities/catalogue/ability_missile.h"

#include "abilities/catalogue/launchers.h"
#include "abilities/objects/missile.h"
#include "game/tank/interactable_tank.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityMissile::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, audioSource, missiles);
}

void AbilityMissile::OnLoad() { PrepareMissiles(missiles, *tank); }

void AbilityMissile::OnTarget(Interactable* target) {
    PlayTriggerAnimation();
    // The launch is heard even when every missile is still in flight.
    if (audioSource) audioSource->Play();
    // Without a target, the animation and sound still play but nothing is launched.
    if (target != nullptr) LaunchFirstIdle(missiles, object->Position(), target->object);
}

void AbilityMissile::TearDown() { DestroyAll(missiles); }

}  // namespace hb
