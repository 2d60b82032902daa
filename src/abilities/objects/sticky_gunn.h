#pragma once

#include <utility>
#include <vector>

#include "platform/physics/contact_listener.h"
#include "platform/scene/template.h"

namespace hb {

class BuffStickyGunn;
class InteractableTank;
class SphereCollider;

/// A patch of gum: each tank that drives in is tethered to where it was caught until the trap resets.
class StickyGunn : public Component, public ContactListener {
public:
    /// The tether handed to each caught tank's buff.
    Template prefab;
    /// The blob left under a caught tank.
    Template prefabBase;
    Ref<SphereCollider> myCollider;
    Ref<InteractableTank> Instigator;
    float Radius = 0;
    /// How far a caught tank may pull away.
    float MaxDistance = 0;

    /// Releases what it holds, covers `Radius` and opens.
    void Enable();
    void Disable();
    /// Releases every caught tank and clears the blobs.
    void Reset();

    std::size_t CaughtCount() const { return buffs.size(); }

    void Describe(Bindings& bind) override;
    void OnTriggerEnter(Collider& other) override;

private:
    std::vector<Ref<SceneObject>> stickyGumBases;
    /// In the order they were caught.
    std::vector<std::pair<Ref<InteractableTank>, Ref<BuffStickyGunn>>> buffs;
};

}  // namespace hb
