/*
 * Lets the coordinator's handlers ask whether a match runs and change lounge widgets, where a
 * widget that is gone turns the call into nothing.
 */
#include "backend/coordinator/lounge_access.h"

#include "core/shell/canvas_manager.h"
#include "lounge/start/button_battle_ground.h"
#include "net/daemon/network_daemon.h"

namespace hb {

bool NoMatchRuns() { return !NetworkDaemon::gameRunning; }

void SetPlayButton(uint8_t state) {
    if (ButtonBattleGround::Instance) ButtonBattleGround::Instance->SetButtonState(state);
}

void HideIntermission() {
    if (CanvasManager::intermissionScene) CanvasManager::intermissionScene->SetActive(false);
}

}  // namespace hb
