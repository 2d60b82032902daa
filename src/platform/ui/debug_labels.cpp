#include "platform/ui/debug_labels.h"

#include "platform/render/debug_draw.h"
#include "platform/ui/text/text_painting.h"

namespace hb {
namespace {

/// In pixels: development aids need not follow the screen's size, only stay legible over a scene.
constexpr float kLabelSize = 20;
constexpr float kOutline = 0.18f;

/// Dark text gets a light outline, and the other way round, so that either reads over any ground.
Color OutlineFor(const Color& text) {
    const float luma = 0.3f * text.r + 0.59f * text.g + 0.11f * text.b;
    return luma < 0.5f ? Color{1, 1, 1, text.a} : Color{0, 0, 0, text.a};
}

}  // namespace

void PaintDebugLabels(DrawList& list) {
    if (DebugDraw::Labels().empty()) return;
    Painter painter(list, Mat4(1), false);
    painter.SetTransform(Mat4(1));
    const TextFormat format{.font = &Font::Body(), .size = kLabelSize, .wrap = false};
    for (const DebugDraw::ScreenLabel& label : DebugDraw::Labels()) {
        const TextLayout layout = LayOutText(ReadStyledText(label.text, false), format, kUnbounded);
        const Vec2 corner = label.position - layout.Size() * label.pivot;
        const Area area{corner, corner + layout.Size()};
        PaintText(painter, layout, area, {}, {label.color, OutlineFor(label.color), kOutline});
    }
}

}  // namespace hb
