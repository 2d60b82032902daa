#pragma once

#include "abilities/objects/damage.h"
#include "core/data/match_flags.h"
#include "platform/physics/contact_listener.h"

namespace hb {

class AbilityFireOrb;
class Interactable;

/// A ball of fire that circles its tank until it is thrown. It flies straight, and bursts on what it meets.
class FireOrb : public Damage, public ContactListener {
public:
    static constexpr float kCirclingSize = 3;
    static constexpr float kThrownSize = 5;
    static constexpr float kThrowSpeed = 60;

    /// Its look.
    Ref<SceneObject> visualEffect;
    TypeTeam team = TypeTeam::NONE;
    float cooldown = 0;
    /// On while thrown, off while circling.
    bool useVelocity = false;
    /// Units a second.
    Vec3 velocity;
    /// Where the throw began.
    Vec3 startPosition;
    Ref<AbilityFireOrb> abilityFireOrb;

    bool IsCircling() const { return object->IsActive() && !useVelocity; }
    void SetSize(float size);
    void OnSpawn();
    void Shoot(const Ref<Interactable>& interactableTarget);
    void Explode();

    void Describe(Bindings& bind) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace hb
