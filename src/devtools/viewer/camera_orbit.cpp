/*
 * Turns pointer and wheel movement into a camera position on a sphere around the target, once per
 * frame in the late update. Yaw and pitch start from the camera's own angles and add up across
 * frames. The distance and its maximum are static, so that the model viewer can refit them for
 * each model it shows.
 */
#include "devtools/viewer/camera_orbit.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/bindings.h"
#include "platform/ui/event_system.h"

namespace hb {
namespace {

constexpr float kAxisScale = 0.02F;
constexpr float kWheelZoom = 5;

}  // namespace

void CameraOrbit::Describe(Bindings& bind) {
    HB_FIELDS(bind, target, xSpeed, ySpeed, yMinLimit, yMaxLimit, distanceMin);
}

void CameraOrbit::OnCreate() {
    Instance = this;
    const Vec3 angles = object->EulerAngles();
    x = angles.y;
    y = angles.x;
    rb = object->GetComponent<Rigidbody>();
    // A push must never turn the camera away from its target.
    if (rb) rb->spins = false;
}

// Takes off one turn at most before clamping: 400 becomes 40, but 800 becomes 440 and ends at the
// upper limit.
float CameraOrbit::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void CameraOrbit::OnLateUpdate() {
    // The finger turns the model only where it is not on a list.
    const bool dragging = Input::PointerHeld() && !EventSystem::IsPointerOverInterface();
    const Vec2 axes = dragging ? Input::PointerAxes() : Vec2{};
    Orbit(axes.x, axes.y, Input::WheelAxis());
}

void CameraOrbit::Orbit(float pointerX, float pointerY, float wheel) {
    if (!target) return;
    // The yaw step grows with the distance: at the default speed and distance, one unit of pointer
    // movement gives 120 * 5 * 0.02 = 12 degrees.
    x += pointerX * xSpeed * distance * kAxisScale;
    y -= pointerY * ySpeed * kAxisScale;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    const Quat rotation = Euler({y, x, 0});
    distance = std::clamp(distance - kWheelZoom * wheel, distanceMin, distanceMax);
    const Vec3 centre = target->Position();
    if (const std::optional<RaycastHit> hit = Physics::Linecast(centre, object->Position())) distance -= hit->distance;
    object->SetRotation(rotation);
    object->SetPosition(rotation * Vec3{0, 0, -distance} + centre);
}

}  // namespace hb
