/*
 * Makes the HUD's component types known to the component registry in a single call.
 */
#include "presentation/hud/components.h"

#include "platform/scene/component_registry.h"
#include "presentation/hud/button_ability.h"
#include "presentation/hud/button_ability_bar.h"
#include "presentation/hud/button_ability_floating.h"
#include "presentation/hud/emote_bar.h"
#include "presentation/hud/floating_text.h"
#include "presentation/hud/floating_text_manager.h"
#include "presentation/hud/health_bar_manager.h"
#include "presentation/hud/mini_map.h"
#include "presentation/hud/mini_map_image.h"
#include "presentation/hud/target_location.h"
#include "presentation/hud/target_ui.h"
#include "presentation/hud/transient_panels.h"

namespace hb {

// A new HUD component needs both its header included above and its name in this list. One header
// may bring several types: EmoteIcon has no header of its own but comes with emote_bar.h, so that
// include serves two entries.
void RegisterHudComponents() {
    ComponentRegistry::Add<ButtonAbility, ButtonAbilityBar, ButtonAbilityFloating, EmoteBar, EmoteIcon, FloatingText,
                           FloatingTextManager, HealthBarManager, MiniMapDot, MiniMap, MiniMapImage, TargetLocation,
                           TargetUI, TransientPanels>();
}

}  // namespace hb
