/*
 * Adds the component types of the match pages to the component registry in a single call.
 */
#include "presentation/pages/components.h"

#include "platform/scene/component_registry.h"
#include "presentation/pages/canvas_game.h"
#include "presentation/pages/follow_players.h"
#include "presentation/pages/joined_player.h"
#include "presentation/pages/joined_players.h"
#include "presentation/pages/page_game.h"
#include "presentation/pages/page_game_base_healing.h"
#include "presentation/pages/page_game_countdown.h"
#include "presentation/pages/page_game_fly_side_text.h"
#include "presentation/pages/page_game_leaderboard.h"
#include "presentation/pages/page_game_respawn.h"
#include "presentation/pages/page_game_result.h"
#include "presentation/pages/page_game_result_element.h"
#include "presentation/pages/page_game_status.h"
#include "presentation/pages/page_game_waittime.h"
#include "presentation/pages/text_timer_countdown.h"

namespace hb {

// Registration happens when this is called, not through static objects at program start, so it
// must run before these types are looked up in the registry. The list is kept by hand:
// FollowPlayer has its own entry although it shares a header with FollowPlayers.
void RegisterMatchPageComponents() {
    ComponentRegistry::Add<CanvasGame, FollowPlayer, FollowPlayers, JoinedPlayer, JoinedPlayers, PageGame,
                           PageGameBaseHealing, PageGameCountdown, PageGameFlySideText, LeaderBoardPlayer,
                           PageGameLeaderboard, PageGameRespawn, PageGameResult, PageGameResultElement, PageGameStatus,
                           PageGameWaittime, TextTimerCountdown>();
}

}  // namespace hb
