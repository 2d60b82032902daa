#pragma once

#include "game/structures/interactable_structure.h"

namespace hb {

class BoxCollider;

/// A team's gate. It opens for its own team when the match starts, and for everyone once it is destroyed.
class InteractableGate : public InteractableStructure {
public:
    /// The barrier, whose renderer has the glass material.
    Ref<SceneObject> model;
    Ref<BoxCollider> myCollider;
    MaterialPtr materialGlass;
    /// For the meshes below the child "Gatecase".
    MaterialPtr materialGate;

    float radius() const override { return colliderRadius; }
    void FloatingBarInitialize() override;
    void OnDead() override;

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStart() override;
    void OnStartClient() override;

private:
    void OnJoinedMatch() override;

    float colliderRadius = 0;
};

}  // namespace hb
