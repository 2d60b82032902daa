/*
 * A ray hit passes through a row of early returns: the first ones decide whether a body is pushed,
 * the later ones whether it is also hurt. A phasing target escapes both, while a stuck one escapes
 * only the push.
 */
#include "abilities/objects/beam.h"

#include "abilities/catalogue/ability_plasma_beam.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/bindings.h"
#include "platform/scene/frame_loop.h"

namespace hb {

void Beam::Describe(Bindings& bind) {
    RayBeam::Describe(bind);
    HB_FIELDS(bind, abilityPlasmaBeam);
}

void Beam::OnRayHit(const RaycastHit& hit) {
    const Ref<Rigidbody> body = hit.collider ? hit.collider->AttachedRigidbody() : Ref<Rigidbody>();
    if (!body) return;
    const Ref<Interactable> touched = body->object->GetComponent<Interactable>();
    if (!touched || !touched->active || Extensions::IsPhasing(touched)) return;
    if (!Extensions::IsStuck(touched)) body->AddVelocityChange(object->Forward() * kForce, hit.point);

    if (!isServer() || !abilityPlasmaBeam || !abilityPlasmaBeam->tank) return;
    const InteractableTank& owner = *abilityPlasmaBeam->tank;
    // The time test comes before the friend test, and a friend returns before the timer is set, so
    // touching friends does not use up the pulse.
    if (Time::Now() <= timer || Extensions::IsFriend(touched, owner.team)) return;
    // One timer for every target: a second enemy within the pulse takes nothing either.
    timer = Time::Now() + abilityPlasmaBeam->stats.pulse;
    if (Extensions::IsAlive(touched)) touched->Damage(abilityPlasmaBeam->stats.damage, owner.nid);
}

}  // namespace hb
