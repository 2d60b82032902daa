#pragma once

#include <optional>
#include <vector>

#include "platform/ui/rect.h"

namespace hb {

class Camera;

enum class CanvasMode : std::uint8_t {
    /// Over everything, scaled so that it is `Canvas::kWidth` units wide. World positions below it are screen pixels.
    Overlay,
    /// A sheet in the scene, as large as its rectangle, drawn by each camera that sees its object's layer.
    World,
};

/// The root of a tree of interface elements. Later objects of the tree are drawn over earlier ones.
class Canvas : public Component {
public:
    /// The width that pages are laid out for.
    static constexpr float kWidth = 768;

    /// The enabled canvases, in the order they were enabled.
    static const std::vector<Ref<Canvas>>& All();

    /// Fits the overlays to the screen and places every rectangle. The frame loop does it before drawing.
    static void UpdateLayouts();

    /// The camera that it is touched through: `camera`, else the last one to draw its layer on the screen.
    Ref<Camera> EventCamera() const;
    /// Where a point of the canvas's world is on the screen; none when no camera shows it.
    std::optional<Vec2> WorldToScreen(Vec3 point) const;
    /// The screen box around a rectangle of an element's own space, whichever canvas holds the element; none when no
    /// camera shows all of it.
    static std::optional<Area> ScreenAreaOf(const SceneObject& element, const Area& local);
    /// Where a screen position meets the plane of an object on this canvas, in that object's space.
    std::optional<Vec2> ScreenToLocal(const SceneObject& element, Vec2 position) const;

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override;

    CanvasMode mode = CanvasMode::Overlay;
    /// Among canvases of one mode, a greater order is drawn later.
    int order = 0;
    /// For a world canvas: whether models in front hide it.
    bool depthTest = true;
    /// Off: touches pass through the whole canvas.
    bool touchable = true;
    Ref<Camera> camera;

private:
    void FitToScreen();
};

/// Fades and switches off a whole subtree.
class CanvasGroup : public Component {
public:
    void Describe(Bindings& bind) override;
    void OnCreate() override { Rect::Of(object); }

    float alpha = 1;
    /// Off: the controls below ignore presses. They look the same, and scroll views still scroll.
    bool interactable = true;
    /// Off: touches pass through.
    bool blocksRaycasts = true;
};

/// Hides, and keeps touches from, what its children have outside its rectangle.
class Mask : public Component {
public:
    Area Window() const { return Rect::Of(object)->LocalArea().Inset(inset); }

    void Describe(Bindings& bind) override;
    void OnCreate() override { Rect::Of(object); }

    Insets inset;
};

}  // namespace hb
