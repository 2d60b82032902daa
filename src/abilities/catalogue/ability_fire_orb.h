#pragma once

#include <vector>

#include "abilities/framework/ability.h"
#include "platform/scene/template.h"

namespace hb {

class FireOrb;
class TankStealthEffect;

/// Keeps one ball of fire circling the tank for each charge, and throws one at each target. An orb that is hit while
/// circling costs a charge, and comes back when the charge does.
class AbilityFireOrb : public Ability {
public:
    /// Has a `FireOrb`.
    Template myPrefab;
    /// The tank's own, unless the template names one.
    Ref<TankStealthEffect> tankStealth;
    /// Units a second along the ring.
    float orbitSpeed = 15;

    /// The orbs now shown and circling.
    int CirclingOrbs() const { return activeOrbsNotElegantHACK; }
    const std::vector<Ref<FireOrb>>& Orbs() const { return fireOrbs; }
    /// An orb was hit while it circled.
    void OnOrbDestroyed();

    bool IsUsable() override;

    void Describe(Bindings& bind) override;
    void OnUpdate() override;
    void OnDisable() override;
    void TearDown() override;

private:
    void OnLoad() override;
    void OnTarget(Interactable* target) override;

    void CountCircling();
    /// Where the orb of a slot circles now.
    Vec3 OrbitPoint(std::size_t slot) const;
    int WantedOrbs() const;

    int activeOrbsNotElegantHACK = 0;
    std::vector<Ref<FireOrb>> fireOrbs;
    float angleOffset = 0;
    float detonateRange = 0;
};

}  // namespace hb
