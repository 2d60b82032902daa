#pragma once

#include "platform/scene/component.h"

namespace hb {

/// Keeps the camera on its object out of a band at the bottom of the screen, and then also out of one at the top.
class CameraViewportSet : public Component {
public:
    /// Pixels.
    float topHeight = 0;
    float bottomHeight = 0;

    void Describe(Bindings& bind) override;
    void OnStart() override;
};

}  // namespace hb
