#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class AudioSource;

/// A field at a point that repairs the tank's friends. The server heals; the field shows where.
class AbilityHealArea : public Ability {
public:
    /// Holds the ring "UI" and the sparkles "FX".
    Ref<SceneObject> fx;
    Ref<AudioSource> audioSource;

    /// The server's pulse; nothing to show.
    void Pulse() {}

    void Describe(Bindings& bind) override;
    void TearDown() override;

private:
    void OnLoad() override;
    void OnLocation(Vec3 location) override;
    void Off() override;

    Vec3 targetPosition;
};

}  // namespace hb
