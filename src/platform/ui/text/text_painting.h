#pragma once

#include <optional>

#include "platform/ui/paint/painter.h"
#include "platform/ui/text/text_layout.h"

namespace hb {

struct TextPaint {
    Color color{1, 1, 1, 1};
    Color outlineColor{0, 0, 0, 1};
    /// The outline's width and the distance of the shadow below, both in ems.
    float outline = 0;
    float shadow = 0;
};

void PaintText(Painter& painter, const TextLayout& layout, const Area& area, Alignment alignment,
               const TextPaint& paint);

}  // namespace hb
