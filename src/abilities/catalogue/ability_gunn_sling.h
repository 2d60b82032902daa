#pragma once

#include "abilities/framework/ability.h"
#include "platform/scene/template.h"

namespace hb {

class BuffGunnSling;

/// Flings the tank, phasing, to a point.
class AbilityGunnSling : public Ability {
public:
    /// Carried by the tank in flight.
    Template flightEffect;

    const Ref<BuffGunnSling>& Buff() const { return buff; }

    void Describe(Bindings& bind) override;
    void TearDown() override;

private:
    void OnLocation(Vec3 location) override;

    Ref<BuffGunnSling> buff;
};

}  // namespace hb
