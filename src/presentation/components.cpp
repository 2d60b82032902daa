#include "presentation/components.h"

#include "platform/scene/component_registry.h"
#include "presentation/appearance/appearance_palette.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/effects/base_beam.h"
#include "presentation/effects/fx_pool.h"
#include "presentation/effects/hit_blink.h"
#include "presentation/effects/team_stamp.h"
#include "presentation/hud/button_ability.h"
#include "presentation/hud/button_ability_bar.h"
#include "presentation/hud/emote_bar.h"
#include "presentation/hud/floating_text_manager.h"
#include "presentation/hud/health_bar_manager.h"
#include "presentation/hud/mini_map.h"
#include "presentation/hud/target_location.h"
#include "presentation/hud/target_ui.h"
#include "presentation/pages/canvas_game.h"
#include "presentation/pages/joined_players.h"
#include "presentation/pages/page_game.h"
#include "presentation/pages/page_game_base_healing.h"
#include "presentation/pages/page_game_fly_side_text.h"
#include "presentation/pages/page_game_leaderboard.h"
#include "presentation/pages/page_game_respawn.h"
#include "presentation/pages/page_game_status.h"

namespace hb {

void RegisterPresentationComponents() {
    ComponentRegistry::Add<AppearancePalette>();
    ComponentRegistry::Add<CameraManager>();
    ComponentRegistry::Add<FxPool, HitBlink, TeamStamp, BaseBeam>();
    ComponentRegistry::Add<HealthBarManager, MiniMap, FloatingTextManager, EmoteBar, ButtonAbilityBar, ButtonAbility,
                           TargetUI, TargetLocation>();
    ComponentRegistry::Add<CanvasGame, PageGame, PageGameStatus, PageGameBaseHealing, PageGameLeaderboard,
                           PageGameRespawn, PageGameFlySideText, JoinedPlayers>();
}

}  // namespace hb
