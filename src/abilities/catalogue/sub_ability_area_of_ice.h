#pragma once

#include "abilities/framework/sub_ability.h"

namespace hb {

/// A patch of ice at the target, or at the aimed point, for the sub-ability's duration. What it does to the tanks on it
/// is the server's.
class SubAbilityAreaOfIce : public SubAbility {
public:
    /// The visible ice.
    Ref<SceneObject> AreaOfIce;

    void Describe(Bindings& bind) override;
    void Off() { object->SetActive(false); }

protected:
    void OnTrigger(Interactable& instigator, AbilityCastInfo originalCastInfo, DataSubAbility stats) override;
};

}  // namespace hb
