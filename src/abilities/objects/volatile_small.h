#pragma once

#include "abilities/objects/damage.h"

namespace hb {

class Interactable;
class InteractableTank;

/// A homing shell that a volatile shell releases at one enemy.
class VolatileSmall : public Damage {
public:
    static constexpr float HomeFactor = 2;
    /// Seconds after which it detonates wherever it is.
    static constexpr float LifeTime = 5;

    float speed = 0;
    Ref<Interactable> targetInteractable;
    Vec3 velocity;

    void Fire(const Ref<Interactable>& target, float sp, const Ref<InteractableTank>& instig);
    void Detonate();
    void Deactivate() override { Detonate(); }

    void OnUpdate() override;
};

}  // namespace hb
