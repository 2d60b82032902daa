#pragma once

#include "platform/render/camera.h"

namespace hb {

/// Keeps a world-space element, such as a name over a tank on the stage, as large on the screen as the overlay draws
/// its pages: one of its units spans one unit of the 768 that the screen is wide. So a label reads at its size however
/// far the interface camera stands and however small the stage under it has shrunk to fit.
class ScreenSized : public Component {
public:
    void OnStart() override;
    /// After the frame's moves and tweens, so that the size is that of the frame drawn.
    void OnLateUpdate() override;

    /// Sizes the element for the camera as it now stands.
    void Fit();

private:
    Ref<Camera> cameraUI;
};

}  // namespace hb
