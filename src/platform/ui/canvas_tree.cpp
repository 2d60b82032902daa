/*
 * Walks the object trees of the enabled canvases to paint them, to find what a finger touches and
 * to find what is shown in front. Painting runs from back to front, a parent before its children,
 * and hands pose, alpha and grey down by value. The searches run the other way, through canvases
 * and children in reverse and children before their parent, so that the first match is the one
 * drawn last. Each walk stops at a nested enabled canvas, which has its own place in the canvas
 * list.
 */
#include "platform/ui/canvas_tree.h"

#include <glm/gtc/matrix_transform.hpp>
#include <ranges>

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/paint/painter.h"
#include "platform/ui/widgets/widget.h"

namespace hb {
namespace {

/// How far shadows, outlines and badges may reach outside a rectangle.
constexpr float kSpill = 60;

/// The enabled interface components of one object.
struct Element {
    Rect* rect = nullptr;
    Graphic* graphic = nullptr;
    Widget* widget = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Canvas* canvas = nullptr;

    explicit Element(const SceneObject& object) {
        for (const auto& component : object.ComponentsInPlace()) {
            if (!component->IsEnabled()) continue;
            // Stops at the first empty field that fits, so a component fills one field at most,
            // and of two components of one kind the earlier is kept.
            const auto take = [&]<class T>(T*& field) { return !field && (field = dynamic_cast<T*>(component.get())); };
            take(rect) || take(graphic) || take(widget) || take(group) || take(mask) || take(canvas);
        }
    }
};

/// The canvases of one mode from back to front.
std::vector<Canvas*> InDrawingOrder(CanvasMode mode) {
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        if (canvas && canvas->mode == mode) canvases.push_back(canvas);
    }
    // The sort is stable, so canvases of equal order stay in the order they were enabled.
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    return canvases;
}

void SortByDistance(std::vector<Canvas*>& canvases, const Camera& camera) {
    const Vec3 eye = camera.object->Position();
    std::ranges::stable_sort(canvases, {}, [&](const Canvas* canvas) {
        // Order decides first. Within one order the negated square puts the farthest first:
        // distances 5 and 2 give -25 and -4, so the canvas at 5 is drawn before the one at 2.
        return std::pair(canvas->order, -SqrLength(canvas->object->Position() - eye));
    });
}

class TreePainter {
public:
    TreePainter(DrawList& list, const Mat4& worldToPixels, const Canvas& canvas)
        : painter(list, worldToPixels, canvas.depthTest), canvas(canvas) {}

    void Paint() { Paint(*canvas.object, canvas.object->WorldMatrix(), {}); }
    void SetView(const Mat4& worldToClip) { painter.SetView(worldToClip); }

private:
    void Paint(const SceneObject& object, Mat4 pose, Painter::Tone tone) {
        const Element element(object);
        if (element.canvas && element.canvas != &canvas) return;
        // Nested groups multiply, so 0.5 inside 0.5 paints at 0.25. Once the product is zero
        // nothing below can show, and the whole subtree is skipped.
        if (element.group) tone.alpha *= Clamp01(element.group->alpha);
        if (tone.alpha <= 0) return;

        const Area area = element.rect ? element.rect->LocalArea() : Area{};
        if (element.widget) {
            // The tone is this call's own copy, so the grey reaches everything below the widget
            // but not its siblings.
            if (!element.widget->interactable) tone.grey = 1;
            const Vec2 squash = element.widget->Squash();
            // Scales about the rectangle's centre instead of the object's origin: with the centre
            // at 10 and a squash of 0.9, the shift of 1 plus 9 is 10 again. The children are
            // placed from this pose and so follow the squash.
            pose = glm::scale(glm::translate(pose, Vec3(area.Center() * (1.0f - squash), 0)), Vec3(squash, 1));
        }
        painter.SetTransform(pose);
        // The negative inset widens the tested area, so that a graphic just out of view still
        // paints what spills into it. Skipping a graphic does not skip its children, which may lie
        // elsewhere.
        if (element.graphic && painter.MayShow(element.graphic->PaintedArea(area).Inset(Insets::All(-kSpill)))) {
            painter.tone = {tone.alpha, element.graphic->grey ? 1 : tone.grey};
            element.graphic->Paint(painter, area);
        }
        PaintChildren(object, element, pose, tone);
        if (element.widget) {
            // The children have left their own transform and tone in the painter, so both are set
            // again.
            painter.SetTransform(pose);
            painter.tone = tone;
            element.widget->PaintOver(painter, area);
        }
    }

    void PaintChildren(const SceneObject& object, const Element& element, const Mat4& pose, Painter::Tone tone) {
        std::optional<Painter::Clip> clip;
        // Made after the object's own graphic is painted, so the mask clips the children and not
        // that graphic.
        if (element.mask) clip.emplace(painter, element.mask->Window());
        for (const auto& child : object.ChildrenInPlace()) {
            if (!child->IsActive()) continue;
            Paint(*child, pose * ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale()),
                  tone);
        }
    }

    Painter painter;
    const Canvas& canvas;
};

SceneObject* HitTest(const Canvas& canvas, SceneObject& object, Vec2 position) {
    const Element element(object);
    if ((element.canvas && element.canvas != &canvas) || (element.group && !element.group->blocksRaycasts)) {
        return nullptr;
    }
    const auto isOver = [&](const Area& area) {
        const std::optional<Vec2> point = canvas.ScreenToLocal(object, position);
        return point && area.Contains(*point);
    };
    // A touch outside the window passes the children by but can still land on the object itself.
    if (!element.mask || isOver(element.mask->Window())) {
        for (const auto& child : object.ChildrenInPlace() | std::views::reverse) {
            if (SceneObject* hit = child->IsActive() ? HitTest(canvas, *child, position) : nullptr) return hit;
        }
    }
    // A widget takes touches whatever its graphic says; without one, the graphic must block them.
    // An object with no rectangle cannot be hit, though its children can.
    if (!element.rect || !(element.widget || (element.graphic && element.graphic->BlocksTouches()))) return nullptr;
    // Grows the rectangle on every side: with a reach of 10, a widget 40 units wide answers across
    // 60.
    const float reach = element.widget ? element.widget->reach : 0;
    return isOver(element.rect->LocalArea().Inset(Insets::All(-reach))) ? &object : nullptr;
}

/// The canvases that a finger can reach, the frontmost first: the overlay over the world.
std::vector<Canvas*> TouchableFrontToBack() {
    std::vector<Canvas*> all;
    for (const CanvasMode mode : {CanvasMode::Overlay, CanvasMode::World}) {
        std::vector<Canvas*> canvases = InDrawingOrder(mode);
        // World canvases without an event camera have to go before the sort below, which
        // dereferences the camera of the last one left.
        std::erase_if(canvases, [&](const Canvas* canvas) {
            return !canvas->touchable || (mode == CanvasMode::World && !canvas->EventCamera());
        });
        if (mode == CanvasMode::World && !canvases.empty()) SortByDistance(canvases, *canvases.back()->EventCamera());
        // Each mode is sorted back to front and appended in reverse, with the overlays first, so
        // the whole list runs front to back.
        all.insert(all.end(), canvases.rbegin(), canvases.rend());
    }
    return all;
}

SceneObject* FindShown(const Canvas& canvas, SceneObject& object,
                       const std::function<bool(const SceneObject&)>& wanted) {
    const Element element(object);
    // Testing this group's own alpha is enough, since a transparent group further up has already
    // ended the search. Masks and blocksRaycasts play no part here, unlike in the hit test.
    if ((element.canvas && element.canvas != &canvas) || (element.group && element.group->alpha <= 0)) return nullptr;
    for (const auto& child : object.ChildrenInPlace() | std::views::reverse) {
        if (SceneObject* found = child->IsActive() ? FindShown(canvas, *child, wanted) : nullptr) return found;
    }
    return wanted(object) ? &object : nullptr;
}

}  // namespace

void PaintOverlayCanvases(DrawList& list) {
    // The identity matrix serves because an overlay's world positions are screen pixels.
    for (const Canvas* canvas : InDrawingOrder(CanvasMode::Overlay)) TreePainter(list, Mat4(1), *canvas).Paint();
}

void PaintWorldCanvases(Camera& camera, DrawList& list) {
    std::vector<Canvas*> canvases = InDrawingOrder(CanvasMode::World);
    std::erase_if(canvases, [&](const Canvas* canvas) { return !camera.SeesLayer(canvas->object->Layer()); });
    SortByDistance(canvases, camera);
    const auto viewport = camera.PixelRect();
    const Mat4 toClip = camera.ProjectionMatrix() * camera.ViewMatrix();
    // Clip coordinates run from -1 to 1, so half the viewport's size turns them into pixels
    // counted from its centre: in a viewport 800 wide, 0.5 becomes 200.
    const Mat4 toPixels = glm::scale(Mat4(1), Vec3(viewport.width / 2, viewport.height / 2, 1)) * toClip;
    for (const Canvas* canvas : canvases) {
        // What the camera does not see is not painted, nor its glyphs rasterised at the size they would have.
        TreePainter tree(list, toPixels, *canvas);
        tree.SetView(toClip);
        tree.Paint();
    }
}

Ref<SceneObject> HitTestCanvases(Vec2 position) {
    for (const Canvas* canvas : TouchableFrontToBack()) {
        if (SceneObject* hit = HitTest(*canvas, *canvas->object, position)) return hit;
    }
    return nullptr;
}

Ref<SceneObject> FrontmostShownCanvasObject(const std::function<bool(const SceneObject&)>& wanted) {
    // Canvases that are not touchable are passed over here too, even while they are drawn.
    for (const Canvas* canvas : TouchableFrontToBack()) {
        if (SceneObject* found = FindShown(*canvas, *canvas->object, wanted)) return found;
    }
    return nullptr;
}

}  // namespace hb
