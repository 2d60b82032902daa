#include "devtools/viewer/camera_frame.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/bindings.h"
#include "platform/ui/canvas.h"

namespace hb {

void CameraFrame::Describe(Bindings& bind) { HB_FIELDS(bind, camera, fieldOfView); }

void CameraFrame::Fit() {
    if (!camera) return;
    const std::optional<Area> box = Canvas::ScreenAreaOf(*object, Rect::Of(object)->LocalArea());
    if (!box || box->Empty()) return;
    const Vec2 screen = Screen::Size();
    const Vec2 low = glm::clamp(box->min / screen, Vec2(0), Vec2(1));
    const Vec2 high = glm::clamp(box->max / screen, Vec2(0), Vec2(1));
    camera->viewport = {low.x, low.y, high.x - low.x, high.y - low.y};
    // The camera's field of view is the vertical one: in a box taller than wide, it grows so that the horizontal one
    // keeps the angle.
    const float aspect = box->Size().x / box->Size().y;
    if (fieldOfView > 0 && aspect < 1) {
        camera->fieldOfView = glm::degrees(2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) / aspect));
    } else if (fieldOfView > 0) {
        camera->fieldOfView = fieldOfView;
    }
}

}  // namespace hb
