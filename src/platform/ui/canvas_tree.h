#pragma once

#include <functional>

#include "platform/scene/component.h"

// The two walks over the canvases. They share one order, so what is drawn on top is what a finger touches.
namespace hb {

class Camera;
class DrawList;

void PaintOverlayCanvases(DrawList& list);
void PaintWorldCanvases(Camera& camera, DrawList& list);
/// The topmost element that takes a touch at a screen position.
Ref<SceneObject> HitTestCanvases(Vec2 position);
/// The frontmost shown object, in the order of the hit test, for which `wanted` holds, whether or not it takes touches.
/// What a canvas group makes wholly transparent is not shown.
Ref<SceneObject> FrontmostShownCanvasObject(const std::function<bool(const SceneObject&)>& wanted);

}  // namespace hb
