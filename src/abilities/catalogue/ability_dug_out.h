#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class Collider;
class ParticleSystem;

/// Burrows in place: the tank sinks, a ring of churned earth marks its reach, and the local player waits it out.
class AbilityDugOut : public Ability {
public:
    /// Not used.
    Ref<Collider> tankCollider;
    /// The ring.
    Ref<ParticleSystem> particleFX;
    /// Of the tank's burrow animation.
    std::int32_t amountOfFramesInAnimation = 100;

    /// The speed of the burrow animation that makes it last the activation.
    float AnimationSpeed() const;

    void Describe(Bindings& bind) override;

private:
    static constexpr std::int32_t kFramesPerSecond = 30;

    void OnLoad() override;
    void On() override;
    void Off() override;

    bool IsLocalTank() const;
};

}  // namespace hb
