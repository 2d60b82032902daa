#pragma once

#include "abilities/framework/ability.h"

namespace hb {

/// An ability that puts its area at a point for the activation: the stun and the slow fields.
class AreaAbility : public Ability {
public:
    /// Has a `SpeedArea`.
    Ref<SceneObject> effect;

    void Describe(Bindings& bind) override;
    void TearDown() override;

protected:
    /// Hands the area to this ability, sizes it and takes it out of the tank.
    void PrepareArea(int layer, std::string_view visual);

private:
    void OnLocation(Vec3 location) override;
    void Off() override;
};

/// Rounds a stat from the table to whole hundredths, halves to even.
float RoundedStat(float value);

}  // namespace hb
