/*
 * Flies a shell in a straight line until it touches something or has gone far enough, then hides
 * it. Both Fire overloads end in Launch, which records the start that OnUpdate measures from. Set
 * range before firing, since the aim and the reach both depend on it.
 */
#include "abilities/objects/shot.h"

#include "abilities/framework/ability.h"
#include "game/interactable/interactable.h"
#include "game/interactable/interactable_state.h"
#include "platform/physics/collider.h"
#include "platform/scene/bindings.h"
#include "presentation/effects/fx_pool.h"

namespace hb {
namespace {

/// The square of how many ranges a shell flies.
constexpr float kSqrReach = 1.2f;

}  // namespace

void Shot::Describe(Bindings& bind) { HB_FIELDS(bind, speed, range, amount, critical); }

void Shot::OnCreate() {
    shotRadius = object->GetComponent<SphereCollider>()->Radius();
    object->SetActive(false);
}

void Shot::Fire(const SceneObject& cannon, float targetHeight) {
    const float lowest = shotRadius + ShotSafetyOffset;
    const float height = std::max(lowest, cannon.Position().y);
    // The pitch is the dip below level: a drop of 1 over a range of 10 gives 90 - 84.3 = 5.7
    // degrees, and no drop gives 0.
    const float pitch = 90 - std::atan2(range, height - std::max(lowest, targetHeight)) * kRadToDeg;
    Launch(WithY(cannon.Position(), height), Euler(pitch, cannon.Yaw(), 0));
}

void Shot::Fire(Vec3 position, Vec3 direction) { Launch(position, LookRotation(direction)); }

void Shot::Launch(Vec3 position, Quat rotation) {
    object->SetPosition(position);
    object->SetRotation(rotation);
    positionStart = position;
    object->SetActive(true);
}

void Shot::OnUpdate() {
    object->Translate(kForward * speed * Time::Delta());
    // Measured over the ground, without height. A range of 20 allows a square of 480, about 21.9
    // units.
    if (SqrLength(Flat(object->Position() - positionStart)) > kSqrReach * range * range) object->SetActive(false);
}

void Shot::OnTriggerEnter(Collider& other) {
    object->SetActive(false);
    const Ref<Interactable> hit = other.object->GetComponent<Interactable>();
    if (!hit) return;
    // Only the server deals damage, while the effects below are shown wherever this runs.
    if (isServer() && Extensions::IsAliveEnemy(hit, team)) hit->Damage(RollAmount(), nid, ability);
    if (Extensions::IsEnemy(hit, team)) {
        FxPool::Explosion(object);
    } else {
        FxPool::Debris(object);
    }
}

}  // namespace hb
