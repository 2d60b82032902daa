/*
 * Tracks living tanks through trigger contacts and glides its object to a set point. Contacts add
 * and remove tanks, and an update drops the dead or vanished ones before it moves. Enabling or
 * disabling starts from an empty list and no glide.
 */
#include "abilities/objects/web.h"

#include <algorithm>
#include <cmath>

#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/physics/collider.h"
#include "platform/scene/bindings.h"

namespace hb {

void Web::Describe(Bindings& bind) { HB_FIELDS(bind, Collider); }

bool Web::Holds(const InteractableTank* tank) const {
    return std::ranges::any_of(overlappingTanks, [tank](const Ref<InteractableTank>& held) { return held == tank; });
}

void Web::Reset() {
    moving = false;
    overlappingTanks.clear();
}

void Web::MoveTo(Vec3 newLocation) {
    moveTargetLocation = WithY(newLocation, kGlideHeight);
    moving = true;
}

void Web::OnUpdate() {
    std::erase_if(overlappingTanks,
                  [](const Ref<InteractableTank>& tank) { return !tank || Extensions::IsDead(tank); });
    if (!moving) return;
    const Vec3 at = object->Position();
    // The easing alone never quite arrives, so within 1 unit on the ground it snaps and stops.
    if (Length(Flat(moveTargetLocation - at)) < 1) {
        object->SetPosition(moveTargetLocation);
        moving = false;
        return;
    }
    // At a delta of 1/60 this covers 1 - exp(-0.2), about 18 percent of the remaining way. The
    // exponential keeps the pace independent of the frame rate.
    object->SetPosition(Lerp(at, moveTargetLocation, 1 - std::exp(-kGlideRate * Time::Delta())));
}

void Web::OnTriggerEnter(hb::Collider& other) {
    const Ref<InteractableTank> tank = other.object->GetComponent<InteractableTank>();
    // Stay contacts come here too, so Holds keeps a tank from being listed twice.
    if (Extensions::IsAlive(tank) && !Holds(tank)) overlappingTanks.push_back(tank);
}

void Web::OnTriggerExit(hb::Collider& other) {
    const Ref<InteractableTank> tank = other.object->GetComponent<InteractableTank>();
    if (tank) std::erase(overlappingTanks, tank);
}

}  // namespace hb
