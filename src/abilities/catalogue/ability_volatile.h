#pragma once

#include "abilities/framework/ability.h"
#include "platform/scene/template.h"

namespace hb {

class VolatileBig;

/// Lobs a big shell at a point, where it splits into small shells that home in on the enemies around it. The second
/// press splits it wherever it has got to.
class AbilityVolatile : public Ability {
public:
    static constexpr float BigProjectileLifeTime = 1.3f;

    /// Has a `VolatileSmall`.
    Template VolatileSmallPrefab;
    Ref<VolatileBig> volatileBig;

    bool IsSecondaryUsable() override;

    void Describe(Bindings& bind) override;
    void TearDown() override;

private:
    void OnLoad() override;
    void OnLocation(Vec3 location) override;
    void OnSecondary() override;
};

}  // namespace hb
