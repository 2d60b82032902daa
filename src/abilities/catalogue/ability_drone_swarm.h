#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class SaviourDroneRepository;

/// Launches extra drones half a second apart, by turns at the nearest enemy and to repair friends. A drone with no
/// enemy in reach repairs instead. The swarm ends with its activation.
class AbilityDroneSwarm : public Ability {
public:
    static constexpr float spawnInterval = 0.5f;

    /// The store it draws from, without lowering its stock: the tank's own, unless the template names one.
    Ref<SaviourDroneRepository> saviour;

    /// Launches one drone, and the next one after `spawnInterval`.
    void SpawnNewDrone();
    bool IsDefenseNext() const { return isDefenseNext; }

    void Describe(Bindings& bind) override;

private:
    void OnLoad() override;
    void On() override;
    void Off() override;

    int dronesRemaining = 0;
    bool isDefenseNext = false;
};

}  // namespace hb
