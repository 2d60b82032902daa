#pragma once

#include <cstdint>

#include "core/shell/canvas_manager.h"
#include "lounge/start/button_battle_ground.h"
#include "net/daemon/network_daemon.h"

// For the coordinator client's source files only. The lounge is gone from the moment a match starts loading, well
// before the match runs, so each widget is checked for itself.
namespace hb {

inline bool NoMatchRuns() { return !NetworkDaemon::gameRunning; }

inline void SetPlayButton(uint8_t state) {
    if (ButtonBattleGround::Instance) ButtonBattleGround::Instance->SetButtonState(state);
}

inline void HideIntermission() {
    if (CanvasManager::intermissionScene) CanvasManager::intermissionScene->SetActive(false);
}

}  // namespace hb
