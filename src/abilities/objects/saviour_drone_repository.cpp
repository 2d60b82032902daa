/*
 * Keeps a tank's drones in a list, oldest first, and adds to it through delayed calls to AddDrone.
 * Enabling, or a return from death, schedules a quick fill, while taking or removing a drone
 * starts the slower replenish timer. invokingAction is the handle of that timer alone and is null
 * when none is pending. OnUpdate empties the list while the tank is dead and otherwise keeps the
 * stored drones apart.
 */
#include "abilities/objects/saviour_drone_repository.h"

#include <algorithm>

#include "abilities/framework/object_pool.h"
#include "abilities/objects/homing_object.h"
#include "core/logging/debug.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"

namespace hb {

void SaviourDroneRepository::Describe(Bindings& bind) {
    HB_FIELDS(bind, MaxDroneCount, DroneReplenishInterval, droneReplenishInterval, DronePrefab);
}

bool SaviourDroneRepository::HasDrone(const Ref<SaviourDroneRepository>& repository) {
    return repository && repository->DroneCount() > 0;
}

void SaviourDroneRepository::OnStart() { tank = object->GetComponent<InteractableTank>(); }

void SaviourDroneRepository::ScheduleFill() {
    for (int drone = 1; drone <= MaxDroneCount; ++drone) {
        // With a MaxDroneCount of 3 these run after 500, 1000 and 1500 ms. No handle is kept, so
        // CancelRefill does not stop them; AddDrone's own checks turn away those that come when
        // the store is full or disabled.
        InvokingAction::Execute(this, [this] { AddDrone(false); }, drone * kFillStep);
    }
}

void SaviourDroneRepository::CancelRefill() { InvokingAction::Remove(std::exchange(invokingAction, nullptr)); }

void SaviourDroneRepository::AddDrone(bool startNewTimer) {
    if (startNewTimer) CancelRefill();
    if (!IsActiveAndEnabled() || IsFull() || !tank) return;
    const Ref<SceneObject> made = ObjectPool::SpawnPrefab(DronePrefab);
    const Ref<HomingObject> drone = made ? made->GetComponent<HomingObject>() : Ref<HomingObject>();
    if (!drone) return;
    availableDrones.push_back(drone);
    // Tested after the push, so that the new drone counts toward a full store.
    if (startNewTimer && !IsFull()) StartReplenishTimer();
    drone->Spawn(tank);
}

Ref<HomingObject> SaviourDroneRepository::UseDrone() {
    if (availableDrones.empty()) {
        Debug::LogError("Tried to get a drone but there are none available");
        return {};
    }
    const Ref<HomingObject> drone = availableDrones.front();
    availableDrones.pop_front();
    StartReplenishTimer();
    return drone;
}

void SaviourDroneRepository::StartReplenishTimer() {
    // One timer at a time: a second drone taken while one is pending does not restart the wait.
    if (IsFull() || invokingAction) return;
    invokingAction = InvokingAction::Execute(
        this,
        [this] {
            // Cleared first, because the action has now run and a handle left here would block
            // every later StartReplenishTimer.
            invokingAction = nullptr;
            AddDrone(false);
        },
        droneReplenishInterval);
}

void SaviourDroneRepository::RemoveHomingObject(const Ref<HomingObject>& homingObject) {
    const auto stored = std::ranges::find(availableDrones, homingObject);
    if (stored == availableDrones.end()) {
        Debug::LogWarning("Tried to remove homing object that was not part of this repository.");
        return;
    }
    availableDrones.erase(stored);
    StartReplenishTimer();
}

void SaviourDroneRepository::OnUpdate() {
    if (!tank || Extensions::IsDead(tank)) {
        // This runs on every frame of the tank's death, so a drone added by a delayed call
        // meanwhile is hidden on the next update.
        for (const Ref<HomingObject>& drone : std::exchange(availableDrones, {})) {
            if (drone && drone->object->IsActive()) drone->object->SetActive(false);
        }
        emptiedByDeath = tank != nullptr;
        return;
    }
    // Only enabling fills the store, so a tank back from the dead fills it as an enabled one would.
    if (std::exchange(emptiedByDeath, false)) ScheduleFill();
    PushApart();
}

void SaviourDroneRepository::PushApart() const {
    const float step = DroneSeperationSpeed * Time::Delta();
    for (const Ref<HomingObject>& a : availableDrones) {
        for (const Ref<HomingObject>& b : availableDrones) {
            if (a == b || !a || !b) continue;
            const Vec3 d = b->object->Position() - a->object->Position();
            // The limit is compared with a squared length, so drones closer than about 3.16 units
            // are pushed. Each pair comes up twice, as (a, b) and (b, a): at a step of 0.1, a gap
            // of 2 grows to 2.4 and then to 2.88 in one frame.
            if (SqrLength(d) >= kCrowded) continue;
            a->object->SetPosition(a->object->Position() - d * step);
            b->object->SetPosition(b->object->Position() + d * step);
        }
    }
}

void SaviourDroneRepository::OnDisable() {
    // The list is emptied before the loop, so nothing that Explode sets off can change what is
    // being walked.
    for (const Ref<HomingObject>& drone : std::exchange(availableDrones, {})) {
        if (drone) drone->Explode();
    }
    CancelRefill();
}

}  // namespace hb
