#pragma once

#include <array>

#include "platform/scene/component.h"

namespace hb {

/// Shows hits as rings that spread over the round mesh on its object, which is drawn with the "Shield" shader.
class Forcefield : public Component {
public:
    /// Seconds that a ring lasts.
    float rippleTime = 0.6f;

    /// Starts a ring at a world position, in place of the oldest when all four are in use.
    void OnHit(Vec3 position, float strength = 1);

    void Describe(Bindings& bind) override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Ripple {
        Vec3 direction;
        float progress = 1;
        float strength = 0;
    };

    void WriteToMaterial();

    std::array<Ripple, 4> ripples;
};

}  // namespace hb
