#pragma once

#include <list>

#include "core/signals/invoking_action.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace hb {

class HomingObject;
class InteractableTank;

/// A tank's store of drones, which circle it until an ability sends them off. It refills one drone at a time.
class SaviourDroneRepository : public Component {
public:
    static constexpr float DroneSeperationSpeed = 5;

    int MaxDroneCount = 3;
    /// Seconds, as the template shows it.
    float DroneReplenishInterval = 15;
    /// Milliseconds: the one used.
    std::int32_t droneReplenishInterval = 15000;
    /// Has a `HomingObject`.
    Template DronePrefab;

    /// Whether the store exists and holds a drone.
    static bool HasDrone(const Ref<SaviourDroneRepository>& repository);

    int DroneCount() const { return static_cast<int>(availableDrones.size()); }
    bool IsRefillPending() const { return invokingAction != nullptr; }
    /// Takes the oldest stored drone out, still flying; null when there is none.
    Ref<HomingObject> UseDrone();
    void AddDrone(bool startNewTimer);
    void StartReplenishTimer();
    void RemoveHomingObject(const Ref<HomingObject>& homingObject);

    void Describe(Bindings& bind) override;
    void OnStart() override;
    void OnEnable() override { ScheduleFill(); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    static constexpr std::int32_t kFillStep = 500;
    static constexpr float kCrowded = 10;

    bool IsFull() const { return DroneCount() >= MaxDroneCount; }
    /// One drone every half second until the store is full.
    void ScheduleFill();
    void CancelRefill();
    void PushApart() const;

    std::list<Ref<HomingObject>> availableDrones;
    Ref<InteractableTank> tank;
    InvokingAction::Handle invokingAction;
    /// The store was emptied by the tank's death, and fills again once the tank lives.
    bool emptiedByDeath = false;
};

}  // namespace hb
