#pragma once

#include "platform/scene/component.h"

namespace hb {

/// The overlay units that the wealth bar covers at the top of the screen and the bottom menu at its foot, where they
/// show now: `CanvasLounge::CoveredBands` less the bars that are put away.
Vec2 ShownBands();

/// The scale at which a window's panel fits the screen between the bars that show over the lounge (the wealth bar
/// and the bottom menu), at most its own size; the panel is also centred between them. Windows scale in to it.
float WindowScaleBetweenBars(SceneObject& panel);

}  // namespace hb
