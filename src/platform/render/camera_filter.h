#pragma once

#include "platform/scene/component.h"

namespace hb {

/// While it is enabled, changes the picture of the camera on its object, and of the cameras drawn before that one.
class CameraFilter : public Component {
public:
    /// 0 to 1.
    float strength = 1;

    void Describe(Bindings& bind) override;
};

/// Drains the colour.
class GrayScaleFilter : public CameraFilter {};
/// Shakes the picture.
class EarthQuakeFilter : public CameraFilter {};
/// Shows the picture on an old, curved arcade screen.
class ArcadeFilter : public CameraFilter {};
/// Frames the picture with a pulsing honeycomb.
class HexagonFilter : public CameraFilter {};

}  // namespace hb
