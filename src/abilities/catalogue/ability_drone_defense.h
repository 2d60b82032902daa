#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class SaviourDroneRepository;

/// Sends one of the tank's stored drones to repair friends for a while.
class AbilityDroneDefense : public Ability {
public:
    /// The tank's store, found at load.
    Ref<SaviourDroneRepository> droneRepository;

    bool IsUsable() override;

private:
    void OnLoad() override;
    void On() override;
};

}  // namespace hb
