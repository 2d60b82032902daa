#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class SaviourDroneRepository;

/// Dives one of the tank's stored drones into its target.
class AbilityDroneOffense : public Ability {
public:
    /// The tank's store, found at load.
    Ref<SaviourDroneRepository> droneRepository;

    bool IsUsable() override;

private:
    void OnLoad() override;
    void OnTarget(Interactable* target) override;
};

}  // namespace hb
