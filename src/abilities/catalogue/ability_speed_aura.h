#pragma once

#include "abilities/framework/ability.h"

namespace hb {

/// A field around the tank that speeds up the friendly tanks inside. It moves with the tank.
class AbilitySpeedAura : public Ability {
public:
    std::uint16_t amountOfFramesInAnimation = 0;
    /// Has a `SpeedArea`.
    Ref<SceneObject> effect;
    Ref<SceneObject> visualEffect;

    void Describe(Bindings& bind) override;

private:
    void OnLoad() override;
    void On() override;
    void Off() override;
};

}  // namespace hb
