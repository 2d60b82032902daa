#pragma once

#include "abilities/framework/ability.h"

namespace hb {

/// Repairs its own tank. The server heals; everyone sees the effect, which hides itself.
class AbilityHeal : public Ability {
public:
    Ref<SceneObject> effect;

    void Describe(Bindings& bind) override;

private:
    void OnLoad() override;
    void On() override;
};

}  // namespace hb
