#include "platform/ui/interface.h"

#include "platform/render/rendering.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_tree.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"

namespace hb {

void InstallInterface() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;

    ComponentRegistry::Add<Canvas, CanvasGroup, Mask, Rect, Row, Column, Grid, Image, RawImage, Text, Button, Toggle,
                           Slider, InputField, ScrollView>();
    FrameLoop::Subscribe(FramePhase::Interface, EventSystem::Update);
    FrameLoop::Subscribe(FramePhase::Effects, [] {
        for (const Ref<Canvas>& canvas : Canvas::All()) canvas->UpdateLayout();
    });
    Rendering::DrawingCamera.Add(PaintWorldCanvases);
    Rendering::DrawingOverlay.Add(PaintOverlayCanvases);
}

}  // namespace hb
