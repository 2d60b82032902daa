#pragma once

#include "game/structures/interactable_structure.h"

namespace hb {

class BoxCollider;
class NavMeshObstacle;

/// A wall, which crumbles in four stages and blocks the way until it is destroyed.
class InteractableWall : public InteractableStructure {
public:
    MaterialPtr materialWall;
    MaterialPtr materialGlass;
    Ref<BoxCollider> myCollider;
    Ref<NavMeshObstacle> navMeshObstacle;
    /// The stage that is played next, from 4 down; 0 when nothing is left.
    uint8_t animatorState = 4;

    float radius() const override { return colliderRadius; }
    void FloatingBarInitialize() override;
    void OnHealthCallback() override;
    void OnDead() override;
    void OnDefeated() override;

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStart() override;
    void OnStartClient() override;

private:
    void OnJoinedMatch() override;
    void Tint(Color wall, Color glass) const;

    float colliderRadius = 0;
};

}  // namespace hb
