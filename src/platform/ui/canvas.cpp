/*
 * Keeps the list of enabled canvases and converts between an element's own space, the canvas's
 * world and the screen. Canvases enter and leave the list as they are enabled and disabled, and
 * the layout pass walks it, fitting each overlay to the screen before laying out its tree. An
 * overlay needs no camera, since its world positions are already pixels. A world canvas goes
 * through its event camera, and the conversions give nothing when there is none.
 */
#include "platform/ui/canvas.h"

#include <limits>
#include <ranges>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/bindings.h"
#include "platform/ui/layout.h"

namespace hb {

HB_ENUM(CanvasMode, Overlay, World)

namespace {

std::vector<Ref<Canvas>> enabledCanvases;

}  // namespace

const std::vector<Ref<Canvas>>& Canvas::All() { return enabledCanvases; }

void Canvas::Describe(Bindings& bind) { HB_FIELDS(bind, mode, order, depthTest, touchable, camera); }

void Canvas::OnEnable() {
    enabledCanvases.emplace_back(this);
    Rect::Of(object);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase_if(enabledCanvases, [this](const Ref<Canvas>& canvas) { return !canvas || canvas == this; });
}

void Canvas::FitToScreen() {
    if (mode != CanvasMode::Overlay) return;
    // Pixels per canvas unit: a screen 1536 pixels wide gives 2, and a rectangle 768 units wide.
    const float scale = Screen::Size().x / kWidth;
    const Ref<Rect> rect = Rect::Of(object);
    rect->SetAnchors({}, {});
    rect->SetSizeDelta(Screen::Size() / scale);
    // The object stands where its pivot is, so a pivot of (0.5, 0.5) puts it at the middle of the
    // screen.
    const Vec3 position(Screen::Size() * rect->Pivot(), 0);
    if (object->LocalScale() != Vec3(scale)) object->SetLocalScale(Vec3(scale));
    if (object->Position() != position) object->SetPosition(position);
}

void Canvas::UpdateLayouts() {
    for (const Ref<Canvas>& canvas : enabledCanvases) {
        canvas->FitToScreen();
        Layout::Update(*canvas->object);
    }
}

Ref<Camera> Canvas::EventCamera() const {
    // A camera that is set but cannot show the canvas gives null; no other one is tried in its
    // place.
    if (camera) return camera->IsActiveAndEnabled() && camera->SeesLayer(object->Layer()) ? camera : nullptr;
    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Camera>& candidate : cameras | std::views::reverse) {
        if (!candidate->targetTexture && candidate->SeesLayer(object->Layer())) return candidate;
    }
    return nullptr;
}

std::optional<Vec2> Canvas::WorldToScreen(Vec3 point) const {
    if (mode == CanvasMode::Overlay) return Vec2(point);
    const Ref<Camera> viewer = EventCamera();
    if (!viewer) return std::nullopt;
    const Vec3 projected = viewer->WorldToScreenPoint(point);
    return projected.z > 0 ? std::optional(Vec2(projected)) : std::nullopt;
}

std::optional<Area> Canvas::ScreenAreaOf(const SceneObject& element, const Area& local) {
    const Ref<Canvas> canvas = element.GetComponentInParent<Canvas>();
    if (!canvas) return std::nullopt;
    // Starts inside out, so that the first corner replaces both ends. All four corners count,
    // because two opposite ones do not bound a turned element.
    Area box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {local.At({0, 0}), local.At({1, 0}), local.At({0, 1}), local.At({1, 1})}) {
        const std::optional<Vec2> point = canvas->WorldToScreen(element.TransformPoint(Vec3(corner, 0)));
        if (!point) return std::nullopt;
        box.min = glm::min(box.min, *point);
        box.max = glm::max(box.max, *point);
    }
    return box;
}

std::optional<Vec2> Canvas::ScreenToLocal(const SceneObject& element, Vec2 position) const {
    const bool overlay = mode == CanvasMode::Overlay;
    const Ref<Camera> viewer = overlay ? nullptr : EventCamera();
    if (!overlay && !viewer) return std::nullopt;
    const Ray ray = overlay ? Ray{Vec3(position, 0), kForward} : viewer->ScreenPointToRay(position);

    // Solved without the element's z axis, which flat things often scale to nothing.
    const Mat4& pose = element.WorldMatrix();
    // The unknowns are x and y along the element's axes and the distance along the ray. The
    // determinant is zero when the ray runs parallel to the plane or an axis is scaled to nothing.
    const glm::mat3 axes(Vec3(pose[0]), Vec3(pose[1]), -ray.direction);
    if (glm::determinant(axes) == 0) return std::nullopt;
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(pose[3]));
    // An overlay accepts a hit on either side of the screen plane, a world canvas only one that is
    // not behind the ray's origin.
    return IsFinite(solution) && (overlay || solution.z >= 0) ? std::optional(Vec2(solution)) : std::nullopt;
}

void CanvasGroup::Describe(Bindings& bind) { HB_FIELDS(bind, alpha, interactable, blocksRaycasts); }

void Mask::Describe(Bindings& bind) { HB_FIELDS(bind, inset); }

}  // namespace hb
