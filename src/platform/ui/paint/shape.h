#pragma once

#include <optional>
#include <span>

#include "platform/io/records.h"
#include "platform/ui/area.h"

namespace hb {

class Painter;

/// One coat of a rounded shape. The theme stacks a few (shadow, edge, face, rim, gloss) into panels and buttons, and
/// because each derives its colour from the image's, one style serves every colour.
struct ShapeLayer {
    /// Negative distances reach outside the rectangle.
    Insets inset;
    /// The part of the height, from the top, that the layer covers.
    float height = 1;
    float blur = 0;
    /// Above 0: only a band this wide along the edge.
    float ring = 0;
    /// Replaces the image's colour.
    std::optional<Color> color;
    /// At the top (x) and bottom (y): from -1, darkest, to 1, white.
    Vec2 shade{0, 0};
    Vec2 alpha{1, 1};
};
HB_RECORD(ShapeLayer, inset, height, blur, ring, color, shade, alpha)

/// A lighter (above 0) or darker (below 0) colour that stays vivid.
Color Shade(const Color& color, float amount);

/// Paints the layers in order. A radius beyond half the shorter side gives a pill or a disc.
void PaintShape(Painter& painter, const Area& area, float radius, const Color& color,
                std::span<const ShapeLayer> layers);

}  // namespace hb
