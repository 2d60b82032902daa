#pragma once

#include <vector>

#include "abilities/framework/ability.h"
#include "platform/scene/template.h"

namespace hb {

class BuffPoison;

/// Poisons every living enemy within range for the activation. The server deals the damage; the buffs show it.
class AbilityPoison : public Ability {
public:
    /// Handed to each buff: left where the poison takes hold, and carried while it lasts.
    Template PoisonInitialEffect;
    Template PoisonLoopingEffect;
    /// A cloud that spreads out to the poison's range from the tank, with its sound: the cast reads the same whether
    /// it reaches an enemy or not. It hides itself.
    Ref<SceneObject> releaseEffect;

    /// The buffs of the current activation.
    const std::vector<Ref<BuffPoison>>& Buffs() const { return buffs; }
    /// Ends every buff of the activation.
    void ClearBuffs();

    void Describe(Bindings& bind) override;
    void OnLoad() override;
    void TearDown() override { ClearBuffs(); }

private:
    void On() override;
    void Off() override { ClearBuffs(); }
    bool Reaches(const Interactable& target) const;

    std::vector<Ref<BuffPoison>> buffs;
};

}  // namespace hb
