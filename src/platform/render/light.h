#pragma once

#include <cstdint>

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace hb {

class Camera;

/// A sun, and the light of the sky and the ground that fills its shadows.
struct Lighting {
    /// The way the sunlight travels.
    Vec3 direction{0, -1, 0};
    Color color{1, 0.93f, 0.78f};
    float intensity = 0.56f;
    Color skyColor{0.55f, 0.58f, 0.7f};
    Color groundColor{0.42f, 0.35f, 0.5f};
    /// Outlines models against what is behind them.
    Color rimColor{0.1f, 0.17f, 0.26f};
    bool shadows = true;
};

/// Lights all that a camera draws, shining along its object's forward direction.
class Light : public Component {
public:
    /// What `camera` is lit by. Without a light that is a sun over its left shoulder.
    static Lighting For(const Camera& camera);

    Lighting lighting;
    /// Cameras that show none of these layers pass this light over.
    uint32_t cullingMask = ~0u;

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hb
