/*
 * Turns two band heights in pixels into a camera viewport in fractions of the screen, once at
 * start.
 */
#include "presentation/camera/camera_viewport_set.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/bindings.h"

namespace hb {

void CameraViewportSet::Describe(Bindings& bind) { HB_FIELDS(bind, topHeight, bottomHeight); }

void CameraViewportSet::OnStart() {
    const float screen = Screen::Size().y;
    const bool hasBands = bottomHeight > 0 && topHeight >= 0;
    // On a screen 1000 high, bands of 100 above and 200 below give Region{0, 0.2, 1, 0.7}.
    object->GetComponent<Camera>()->viewport =
        hasBands ? Region{0, bottomHeight / screen, 1, 1 - (topHeight + bottomHeight) / screen} : Region{0, 0, 1, 1};
}

}  // namespace hb
