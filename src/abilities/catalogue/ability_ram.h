#pragma once

#include <vector>

#include "abilities/framework/ability.h"
#include "platform/physics/contact_listener.h"

namespace hb {

class Collider;
class SphereCollider;

/// Dashes toward a point and shoves the enemies in the way aside. The server pushes and damages; every client draws
/// the dash.
class AbilityRam : public Ability, public ContactListener {
public:
    /// On: push away from the dash's path. Off: away from the tank.
    bool isAOE = true;
    /// The dash starts where it is, and the ram takes its layer.
    Ref<Collider> tankCollider;
    /// Has a child "Offset".
    Ref<SceneObject> effect;
    /// The ram's volume, on only in the server role.
    Ref<SphereCollider> ramCollider;
    /// Always dash the full range.
    bool doFullRange = true;

    Vec3 TargetPosition() const { return targetPosition; }
    /// Where a rammed object is sent, from where it stands.
    Vec3 PushedTo(Vec3 position) const;

    void Describe(Bindings& bind) override;
    void TearDown() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

private:
    static constexpr float kRate = 12;
    static constexpr float kPushBeyondRadius = 5;

    void OnLoad() override;
    void OnLocation(Vec3 location) override;
    void OnActiveUpdate() override;
    void Off() override;

    bool HasRammed(const Interactable* interactable) const;

    Vec3 targetPosition;
    Vec3 sourcePosition;
    std::vector<Ref<Interactable>> rammedInteractables;
};

}  // namespace hb
