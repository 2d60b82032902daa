#pragma once

#include "platform/async/event.h"
#include "platform/render/draw_list.h"

namespace hb {

class Camera;

/// What the last drawn frame cost.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Where other systems add to a frame. Neither event is raised in frames that are not drawn.
class Rendering {
public:
    /// Raised for each camera that draws. Triangles are in world space and come after the camera's models and
    /// effects, except those with a positive `order`. Listeners check `Camera::SeesLayer` themselves.
    static inline Event<Camera&, DrawList&> DrawingCamera;
    /// Raised after all cameras and their filters. Triangles are in pixels from the bottom left of the screen.
    static inline Event<DrawList&> DrawingOverlay;

    static RenderStats Stats();
};

/// Registers the rendering components and their frame steps. Needs no window.
void InstallRendering();

}  // namespace hb
