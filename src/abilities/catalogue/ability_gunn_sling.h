#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class BuffGunnSling;

/// Flings the tank, phasing, to a point.
class AbilityGunnSling : public Ability {
public:
    const Ref<BuffGunnSling>& Buff() const { return buff; }

    void TearDown() override;

private:
    void OnLocation(Vec3 location) override;

    Ref<BuffGunnSling> buff;
};

}  // namespace hb
