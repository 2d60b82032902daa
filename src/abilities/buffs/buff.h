#pragma once

#include "core/signals/modifiable_attribute.h"
#include "platform/scene/template.h"

namespace hb {

class Interactable;
class InteractableTank;

/// A timed effect on the interactable whose object it is added to. Its creator sets the fields right after adding it;
/// they are read before its first frame. Destroying the component ends it, and so does its target's death.
///
/// Speed, stun and damage over time act only in the server role. A client shows the effects.
class Buff : public Component {
public:
    static constexpr float DamageTakenInterval = 1;

    /// Optional effects: left where the buff starts, carried while it lasts, and left where it ends.
    Template SpawnEffectPrefab;
    Template ActivatedEffectPrefab;
    Template DestructionEffectPrefab;
    float MoveSpeedFactor = 1;
    bool Stun = false;
    float DamagePerSecond = 0;
    float DamageTakenFactor = 1;
    /// Credited with the damage; the target tank unless set.
    Ref<InteractableTank> Instigator;
    /// Seconds; 0 for no limit.
    float Duration = 0;

    static bool isServer();

    void OnStart() final;
    void OnUpdate() final;
    void OnDestroy() final;

protected:
    Ref<Interactable> target;
    /// The target, if that is a tank.
    Ref<InteractableTank> tank;

    /// A subclass's share of the start, of each frame and of the end, each run after the buff's own.
    virtual void SetUp() {}
    virtual void OnTick() {}
    virtual void TearDown() {}

    /// A copy of the effect at the target's place; empty when there is no such effect.
    Ref<SceneObject> CreateEffect(const Template& effect, SceneObject* parent = nullptr) const;

private:
    void AffectTarget();
    void AffectTank();
    void DealDamageOverTime();

    bool isSetUp = false;
    float nextDamageTakenTime = 0;
    ModifiableAttribute<float>::Reference speedModifier;
    Ref<SceneObject> spawnEffect;
    Ref<SceneObject> activatedEffect;
};

/// A class of its own, so that the poison ability can tell its buffs from others.
class BuffPoison : public Buff {};

}  // namespace hb
