#pragma once

#include "platform/render/draw_list.h"

namespace hb {

/// Paints the screen labels of `DebugDraw` over everything else, in the interface's body font.
void PaintDebugLabels(DrawList& list);

}  // namespace hb
