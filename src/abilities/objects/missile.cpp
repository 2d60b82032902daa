/*
 * Flies a missile from launch to blast. Both forms of Fire set the target and go through Launch,
 * which resets the timer and the turning rate so that the object can be reused. Each update moves
 * it along its own forward axis, turning it towards the target once the delay is over. A contact
 * or the end of its lifetime leads to Detonate, which hides it.
 */
#include "abilities/objects/missile.h"

#include "abilities/framework/ability.h"
#include "abilities/framework/object_pool.h"
#include "game/interactable/interactable.h"
#include "game/interactable/interactable_state.h"
#include "platform/physics/collider.h"
#include "platform/scene/bindings.h"
#include "presentation/effects/fx_pool.h"

namespace hb {
namespace {

constexpr float kLaunchHeight = 6;
constexpr float kFirstAlignSpeed = 6;

/// The height of the explosion, by what was hit.
constexpr float kTowerBlastHeight = 13;
constexpr float kTargetBlastHeight = 7;
constexpr float kSceneryBlastHeight = 5;

}  // namespace

void Missile::Describe(Bindings& bind) {
    HB_FIELDS(bind, explosionOverride, lifeTime, velocity, navigationDelay, amount, critical);
}

void Missile::OnStart() { object->SetParent(ObjectPool::transform); }

void Missile::Fire(Vec3 sourcePosition, SceneObject* newTarget) {
    target = newTarget;
    // The given height is replaced by a fixed one, and the missile starts pitched by 90 degrees
    // whatever the target's direction.
    Launch(WithY(sourcePosition, kLaunchHeight), Euler(-90, 0, 0));
}

void Missile::Fire(const SceneObject& source, SceneObject* newTarget) {
    target = newTarget;
    Launch(source.Position(), source.Rotation());
}

void Missile::Launch(Vec3 position, Quat rotation) {
    object->SetPosition(position);
    object->SetRotation(rotation);
    timer = 0;
    alignSpeed = kFirstAlignSpeed;
    object->SetActive(true);
}

void Missile::OnUpdate() {
    if (timer >= lifeTime) {
        Deactivate();
        return;
    }
    // Until the delay has passed, or when there is no target, it keeps the heading it was launched
    // with.
    if (timer > navigationDelay && target) {
        const Quat towards = LookRotation(target->Position() - object->Position());
        // Turns by a share of the remaining angle: at a rate of 6 and a frame of 0.02 s, 12
        // percent of it. The rate falls by 1 each second, so the missile follows less sharply the
        // longer it flies.
        object->SetRotation(Lerp(object->Rotation(), towards, Time::Delta() * alignSpeed));
    }
    object->Translate(kForward * velocity * Time::Delta());
    timer += Time::Delta();
    alignSpeed -= Time::Delta();
}

void Missile::OnTriggerEnter(Collider& other) {
    const Ref<Interactable> hit = other.object->GetComponent<Interactable>();
    if (!hit) {
        Detonate(*object, kSceneryBlastHeight);
        return;
    }
    // Only the damage depends on the role and on the target being alive; the explosion below
    // happens in any case.
    if (isServer() && Extensions::IsAlive(hit)) hit->Damage(RollAmount(), nid, ability);
    Detonate(*hit->object, Extensions::IsType(hit, TypeInteractable::Tower) ? kTowerBlastHeight : kTargetBlastHeight);
}

void Missile::Deactivate() { Detonate(*object, object->Position().y); }

// An override takes the place of the pooled explosion, and the position and height passed in are
// then not used.
void Missile::Detonate(const SceneObject& at, float height) {
    if (explosionOverride) {
        explosionOverride->SetActive(true);
    } else {
        FxPool::ExplosionSmall(&at, height);
    }
    object->SetActive(false);
}

}  // namespace hb
