#pragma once

#include <vector>

#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"

namespace hb {

class InteractableTank;
class SphereCollider;

/// A zone on the ground that holds the living tanks inside it, and can glide to another point with them.
class Web : public Component, public ContactListener {
public:
    /// The zone's trigger volume.
    Ref<SphereCollider> Collider;

    /// The living tanks inside, in the order they came in.
    const std::vector<Ref<InteractableTank>>& OverlappingTanks() const { return overlappingTanks; }
    bool Holds(const InteractableTank* tank) const;

    /// Glides to the point, just above the ground.
    void MoveTo(Vec3 newLocation);
    /// Forgets the tanks and stops gliding.
    void Reset();

    void Describe(Bindings& bind) override;
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
    void OnUpdate() override;
    void OnTriggerEnter(hb::Collider& other) override;
    void OnTriggerStay(hb::Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerExit(hb::Collider& other) override;

private:
    static constexpr float kGlideHeight = 0.5f;
    static constexpr float kGlideRate = 12;

    std::vector<Ref<InteractableTank>> overlappingTanks;
    bool moving = false;
    Vec3 moveTargetLocation;
};

}  // namespace hb
