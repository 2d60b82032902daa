#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class AudioSource;

/// A ring and a hail of meteors at a point. The server deals the damage.
class AbilityMeteorStrike : public Ability {
public:
    /// Holds the ring "UI" and the hail "FX".
    Ref<SceneObject> fx;
    Ref<AudioSource> audioSource;

    /// The server's pulse; nothing to show.
    void Pulse() {}
    Vec3 TargetPosition() const { return targetPosition; }

    void Describe(Bindings& bind) override;
    void TearDown() override;

private:
    void OnLoad() override;
    void OnLocation(Vec3 location) override;
    void Off() override;

    Vec3 targetPosition;
};

}  // namespace hb
