#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class AuraStealth;
class CapsuleCollider;

/// A cloud of steam around the tank that hides it and the friends inside while it keeps its `Stealth` bit.
class AbilitySteamCloud : public Ability {
public:
    /// Has a child "SFX", the cloud itself.
    Ref<SceneObject> effect;
    Ref<CapsuleCollider> colliderAura;
    Ref<AuraStealth> auraStealth;

    void Describe(Bindings& bind) override;

private:
    void OnLoad() override;
    void On() override;
    void OnActiveUpdate() override;
    void Off() override;
};

}  // namespace hb
