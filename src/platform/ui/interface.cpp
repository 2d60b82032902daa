/*
 * Connects the interface to the rest of the engine: its components to the registry, its animated
 * properties to named channels, and its input, layout and painting to the frame. InstallInterface
 * does all of it in one call, and from then on the frame loop and the renderer drive the work
 * through the callbacks left with them.
 */
#include "platform/ui/interface.h"

#include "platform/render/animation/animation_clip.h"
#include "platform/render/material.h"
#include "platform/render/rendering.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/back_key.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_tree.h"
#include "platform/ui/debug_labels.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/keep_height.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"

namespace hb {
namespace {

// Each channel reads and writes its property as a Vec4, whatever the property's own size; alpha
// and fill use only x when written. The accessors use the component without a check, so an
// animated object must have the one its channel names.
void RegisterAnimationChannels() {
    AnimationChannel::Register(
        "alpha", {[](SceneObject& object) { return Vec4(object.GetComponent<CanvasGroup>()->alpha); },
                  [](SceneObject& object, Vec4 value) { object.GetComponent<CanvasGroup>()->alpha = value.x; }});
    AnimationChannel::Register(
        "fill", {[](SceneObject& object) { return Vec4(object.GetComponent<Image>()->fillAmount); },
                 [](SceneObject& object, Vec4 value) { object.GetComponent<Image>()->fillAmount = value.x; }});
    AnimationChannel::Register("tint",
                               {[](SceneObject& object) { return ToVector(object.GetComponent<Graphic>()->color); },
                                [](SceneObject& object, Vec4 value) {
                                    object.GetComponent<Graphic>()->color = {value.r, value.g, value.b, value.a};
                                }});
    // The third function makes position keys offsets from the rest position: a key of (0, 20) on a
    // rest of (100, 50) gives (100, 70). The other channels pass no such function.
    AnimationChannel::Register("pos",
                               {[](SceneObject& object) { return Vec4(Rect::Of(&object)->AnchoredPosition(), 0, 0); },
                                [](SceneObject& object, Vec4 value) { Rect::Of(&object)->SetAnchoredPosition(value); },
                                [](Vec4 rest, Vec4 key) { return rest + key; }});
}

}  // namespace

void InstallInterface() {
    static bool installed = false;
    // Sets the flag and tests its old value in one step. A second call would otherwise subscribe
    // the handlers again, and input and painting would run twice a frame.
    if (std::exchange(installed, true)) return;

    // Graphic, Layout and LineLayout are left out because they are bases that cannot be created by
    // themselves.
    ComponentRegistry::Add<Canvas, CanvasGroup, Mask, Rect, Row, Column, Grid, Image, RawImage, Text, Button, Toggle,
                           Slider, InputField, ScrollView, BackKey, KeepHeight>();
    RegisterAnimationChannels();
    FrameLoop::Subscribe(FramePhase::Interface, EventSystem::Update);
    // After the text fields, which keep the back key while one is being edited.
    FrameLoop::Subscribe(FramePhase::Interface, BackKey::Update);
    FrameLoop::Subscribe(FramePhase::Effects, Canvas::UpdateLayouts);
    Rendering::DrawingCamera.Add(PaintWorldCanvases);
    Rendering::DrawingOverlay.Add(PaintOverlayCanvases);
    Rendering::DrawingOverlay.Add(PaintDebugLabels);
}

}  // namespace hb
