#pragma once

#include <vector>

#include "abilities/objects/damage.h"

namespace hb {

class Interactable;
class InteractableTank;
class VolatileSmall;

/// A shell lobbed at a point that splits there into small homing shells, one for each enemy close by.
class VolatileBig : public Damage {
public:
    static constexpr float SmallProjectileSpeed = 37;

    Vec3 targetLocation;
    float splitTime = 0;
    Vec3 startLocation;
    float hitRadius = 0;
    Ref<InteractableTank> instigator;
    float startTime = 0;
    /// The shells it releases.
    std::vector<Ref<hb::VolatileSmall>> VolatileSmall;

    void Fire(Vec3 target, float time, float radius, const Ref<InteractableTank>& instig);
    /// Bursts where it is, releasing its small shells.
    void Split();
    void FireSmallMissile(const Ref<Interactable>& target);
    void Detonate();
    void Deactivate() override { Detonate(); }

    void OnUpdate() override;
};

}  // namespace hb
