#pragma once

#include "abilities/buffs/buff.h"

namespace hb {

/// Tethers a tank to the point where it was caught.
class BuffStickyGunn : public Buff {
public:
    /// Beyond this the tank is pulled back.
    float MaxDistance = 0;
    /// Optional: has a `StickyGunnEffect`.
    Template StickyEffectPrefab;

private:
    void SetUp() override;
    void OnTick() override;
    void TearDown() override;

    Vec3 origin;
    Ref<SceneObject> stickyEffect;
};

}  // namespace hb
