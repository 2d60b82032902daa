/*
 * Converts between world positions and pixels for one camera, and keeps enabled cameras in a set
 * that Main() and All() read. HalfView() is the shared base: the projection matrix and both point
 * conversions take the view's size from it, so they agree with one another.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/enabled_set.h"
#include "platform/render/gl/frame_renderer.h"
#include "platform/render/light.h"
#include "platform/render/screen.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

/// Half the width and height of the view, `distance` in front of the camera.
Vec2 HalfView(const Camera& camera, float distance) {
    // At least one pixel each way keeps the aspect ratio from dividing by zero when the target has
    // no size.
    const Vec2 pixels = glm::max(camera.PixelRect().Size(), 1.0f);
    const float half =
        camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * kDegToRad / 2) * distance;
    return {half * pixels.x / pixels.y, half};
}

}  // namespace

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : EnabledSet<Camera>::Items()) {
        if (camera->object->tag == "MainCamera") return camera;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = EnabledSet<Camera>::Items();
    // False sorts before true, so cameras with a texture come first and their pictures are ready
    // for those drawing to the screen. The stable sort keeps the set's order among equal depths.
    std::ranges::stable_sort(
        cameras, {}, [](const Ref<Camera>& camera) { return std::pair(!camera->targetTexture, camera->depth); });
    return cameras;
}

Region Camera::PixelRect() const {
    const Vec2 size = targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

Mat4 Camera::ViewMatrix() const {
    const Quat back = Inverse(object->Rotation());
    // The inverse of the object's pose, with a scale of 1, so scaling the object does not distort
    // the view.
    return ComposeMatrix(back * -object->Position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(*this, nearClip);
    if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, half.x / half.y, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 local = Inverse(object->Rotation()) * (point - object->Position());
    const Vec2 half = HalfView(*this, local.z);
    // A perspective view has no height at the camera's own depth, and dividing by it would give no
    // usable position.
    if (half.y == 0) return {};
    const Region pixels = PixelRect();
    // A point halfway from the centre to the right edge gives 0.5, then (0.5 + 1) / 2 = 0.75 of
    // the width.
    return {pixels.Origin() + (Vec2(local) / half + 1.0f) / 2.0f * pixels.Size(), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Region pixels = PixelRect();
    const Vec2 across = (Vec2(point) - pixels.Origin()) / glm::max(pixels.Size(), 1.0f) * 2.0f - 1.0f;
    return object->Position() + object->Rotation() * Vec3(across * HalfView(*this, point.z), point.z);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Taking the direction from two unprojected points serves both projections: the rays fan out
    // in perspective and run parallel in an orthographic view.
    const Vec3 origin = ScreenToWorldPoint({point, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

void Camera::Render() {
    if (!targetTexture) throw std::logic_error("Only a camera with a target texture can draw on demand");
    if (gl::FrameRenderer* renderer = gl::FrameRenderer::Current()) renderer->DrawIntoTexture(*this);
}

void Camera::Describe(Bindings& bind) {
    HB_FIELDS(bind, fieldOfView, orthographic, orthographicSize, nearClip, farClip, cullingMask, clearsColor,
              backgroundColor, depth, shadowDistance, light, targetTexture);
    // Starting from the current viewport means that an area the bindings leave alone is written
    // back unchanged.
    Vec4 area(viewport.Origin(), viewport.Size());
    bind.Field("viewport", area);
    viewport = {area.x, area.y, area.z, area.w};
}

void Camera::OnEnable() { EnabledSet<Camera>::Add(this); }
void Camera::OnDisable() { EnabledSet<Camera>::Remove(this); }

}  // namespace hb
