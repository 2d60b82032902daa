#pragma once

#include "abilities/framework/ability.h"

namespace hb {

/// A flame in front of the tank for the activation. The server burns what is in it.
class AbilityFlameThrower : public Ability {
public:
    Ref<SceneObject> fx;

    void Describe(Bindings& bind) override;

private:
    void OnLoad() override;
    void On() override;
    void Off() override;
};

}  // namespace hb
