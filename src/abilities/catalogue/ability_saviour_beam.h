#pragma once

#include "abilities/framework/ability.h"

namespace hb {

/// A beam of repair, shown for the activation. The server heals the friends it reaches.
class AbilitySaviourBeam : public Ability {
public:
    /// The child "FX" once the ability is made.
    Ref<SceneObject> effect;

    void Describe(Bindings& bind) override;
    void OnCreate() override;

private:
    void On() override;
    void Off() override;
};

}  // namespace hb
