/*
 * Takes an orb through two phases that useVelocity tells apart. OnSpawn puts it at its tank, small
 * and circling; Shoot enlarges it and fixes its course once, without following the target later.
 * Touching something alive bursts it in either phase.
 */
#include "abilities/objects/fire_orb.h"

#include "abilities/catalogue/ability_fire_orb.h"
#include "abilities/catalogue/cue.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/physics/collider.h"
#include "platform/scene/bindings.h"
#include "presentation/effects/fx_pool.h"

namespace hb {
namespace {

constexpr float kBlastHeight = 5;

}  // namespace

void FireOrb::Describe(Bindings& bind) { HB_FIELDS(bind, visualEffect); }

void FireOrb::SetSize(float size) {
    if (visualEffect) visualEffect->SetLocalScale(Vec3(size));
}

void FireOrb::OnSpawn() {
    SetSize(kCirclingSize);
    if (abilityFireOrb && abilityFireOrb->tank) object->SetPosition(abilityFireOrb->tank->object->Position());
    useVelocity = false;
    object->SetActive(true);
}

void FireOrb::Shoot(const Ref<Interactable>& interactableTarget) {
    if (!interactableTarget) return;
    SetSize(kThrownSize);
    startPosition = object->Position();
    // Flattened before it is normalised, so the ground speed is the same at any distance: a target
    // 30 away in x and 40 in z gives 36 and 48.
    velocity = kThrowSpeed * Normalized(Flat(interactableTarget->object->Position() - startPosition)) + kUp;
    useVelocity = true;
    PlayCue(object);
}

void FireOrb::OnTriggerEnter(Collider& other) {
    if (!Extensions::IsAlive(other.object->GetComponent<Interactable>())) return;
    // Only an orb that is still circling reports its loss to the ability; a thrown one bursts
    // without doing so.
    if (!useVelocity && abilityFireOrb) abilityFireOrb->OnOrbDestroyed();
    Explode();
}

void FireOrb::Explode() {
    FxPool::ExplosionSmall(object, kBlastHeight);
    object->SetActive(false);
}

}  // namespace hb
