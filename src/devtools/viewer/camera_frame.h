#pragma once

#include "platform/scene/component.h"

namespace hb {

class Camera;

/// Keeps a camera drawing in its element's box on the screen. The panels laid out around the element so decide the
/// room that the camera's view gets, whatever the screen's shape, and none of them lies over the view.
class CameraFrame : public Component {
public:
    Ref<Camera> camera;
    /// Degrees that the view spans across the box's shorter side, so that what fits a wide box fits a narrow one too;
    /// 0 leaves the camera's own field of view.
    float fieldOfView = 0;

    void Describe(Bindings& bind) override;
    void OnEnable() override { Fit(); }
    void OnLateUpdate() override { Fit(); }

private:
    void Fit();
};

}  // namespace hb
