#pragma once

#include "abilities/objects/damage.h"
#include "platform/physics/contact_listener.h"

namespace hb {

class Ability;

/// Flies straight for a moment, then turns after its target, ever more sluggishly. Only its layer keeps it from
/// hitting friends.
class Missile : public Damage, public ContactListener {
public:
    /// Optional: shown in place of the shared explosion.
    Ref<SceneObject> explosionOverride;
    /// Seconds until it detonates by itself.
    float lifeTime = 5;
    float velocity = 55;
    /// Seconds of straight flight.
    float navigationDelay = 0.7f;
    Ref<Ability> ability;

    /// Launches it straight up from above a point.
    void Fire(Vec3 sourcePosition, SceneObject* newTarget);
    /// Launches it the way that `source` faces.
    void Fire(const SceneObject& source, SceneObject* newTarget);
    /// As above, keeping its target.
    void Fire(const SceneObject& source) { Fire(source, target); }
    void Deactivate() override;

    void Describe(Bindings& bind) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

private:
    void Launch(Vec3 position, Quat rotation);
    void Detonate(const SceneObject& at, float height);

    Ref<SceneObject> target;
    float alignSpeed = 0;
    /// Seconds since it was fired.
    float timer = 0;
};

}  // namespace hb
