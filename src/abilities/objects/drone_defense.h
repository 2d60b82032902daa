#pragma once

#include "platform/scene/component.h"

namespace hb {

class Interactable;
class SaviourDrone;

/// Sends a drone to the friend that needs repair most urgently by the registry's order: the first damaged friendly
/// tank near its owner, else the nearest damaged friendly structure. The server does the healing.
class DroneDefense : public Component {
public:
    static constexpr float HealInterval = 0.5f;
    static constexpr float homeFactorMultiplier = 2;
    static constexpr float speedMultiplier = 1.5f;
    static constexpr float healHitRadius = 7;

    /// Shown once the drone is over its friend.
    Ref<SceneObject> effect;
    Ref<SaviourDrone> saviourDrone;
    Ref<Interactable> healTarget;
    bool hasTarget = false;
    float healPerSecond = 0;
    float searchRadius = 0;

    void StartProtecting(float healing, float radius);

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsValidTarget(const Interactable& candidate) const;
    void SeekNewTarget();
    void HealTarget();
};

}  // namespace hb
