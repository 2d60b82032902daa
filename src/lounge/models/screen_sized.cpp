/*
 * Measures at start and at every late update how large the camera shows a world unit at the
 * element, and sets the local scale that cancels it.
 */
#include "lounge/models/screen_sized.h"

#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"

namespace hb {

void ScreenSized::OnStart() {
    if (const Ref<SceneObject> found = Scenes::Find("CameraUI")) cameraUI = found->GetComponent<Camera>();
    Fit();
}

void ScreenSized::OnLateUpdate() { Fit(); }

void ScreenSized::Fit() {
    if (!cameraUI || !object->Parent()) return;
    // Pixels that one unit of the world spans where the element stands, across the camera's view.
    const Vec3 at = object->Position();
    const Vec3 near = cameraUI->WorldToScreenPoint(at);
    const Vec3 beside = cameraUI->WorldToScreenPoint(at + cameraUI->object->Right());
    const float pixelsPerWorldUnit = glm::length(Vec2(beside) - Vec2(near));
    const float parentScale = object->Parent()->WorldScale().x;
    // A point at or behind the camera has no usable size, and zeros would break the division; the
    // last scale stays.
    if (near.z <= 0 || pixelsPerWorldUnit <= 0 || parentScale <= 0) return;
    const float pixelsPerUnit = Screen::Size().x / Canvas::kWidth;
    // On a screen 1536 pixels wide a unit should span 2 pixels; with 100 pixels per world unit and
    // a parent scale of 0.5, the local scale is 2 / (100 * 0.5) = 0.04.
    object->SetLocalScale(Vec3(pixelsPerUnit / (pixelsPerWorldUnit * parentScale)));
}

}  // namespace hb
