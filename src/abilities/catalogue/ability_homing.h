#pragma once

#include "abilities/framework/ability.h"

namespace hb {

class Collider;

/// After a cast that damage breaks, beams the tank back to its spawn point.
class AbilityHoming : public Ability {
public:
    /// Not used.
    std::int32_t amountOfFramesInAnimation = 90;
    /// Not used.
    Ref<Collider> tankCollider;

    void Describe(Bindings& bind) override;

private:
    static constexpr std::int32_t kResetDelayMilliseconds = 272;

    void OnLoad() override;
    void OnCasting() override;
    void On() override;
};

}  // namespace hb
