#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class ShieldArea;

/// A dome at a point that swallows enemy shells and missiles. It stands until the server ends it.
class AbilityShieldArea : public Ability {
public:
    Ref<ShieldArea> shieldArea;

    void Describe(Bindings& bind) override;
    void TearDown() override;

private:
    static constexpr float kInnerAlpha = 0.17f;
    static constexpr float kOuterAlpha = 0.23f;

    void OnLoad() override;
    void OnLocation(Vec3 location) override;
    void Off() override;
};

}  // namespace hb
