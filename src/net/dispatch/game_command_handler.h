#pragma once

#include "net/protocol/msg_game_command.h"

namespace hb {

/// Routes each received command to the object that it names. A command for an object that is registered but inactive
/// is dropped quietly; one for an unknown object is logged. A command without its record throws.
struct GameCommandHandler {
    static void Relay_OnTankMove(const MSGGameCommand& cmd);
    static void Relay_OnShotTargetNid(const MSGGameCommand& cmd);
    static void Relay_OnTankEmote(const MSGGameCommand& cmd);
    static void Relay_OnObjectPositionCorrection(const MSGGameCommand& cmd);
    static void Relay_OnBaseTargetSet(const MSGGameCommand& cmd);
    static void Relay_OnTowerShooting(const MSGGameCommand& cmd);
    static void Relay_OnInteractableHealthChange(const MSGGameCommand& cmd);
    static void Relay_OnBitInteractable(const MSGGameCommand& cmd);
    static void Relay_OnPowerupSpawnerState(const MSGGameCommand& cmd);

    static void Relay_OnGameTimeSet(const MSGGameCommand& cmd);
    static void Relay_BitGame(const MSGGameCommand& cmd);
    static void Relay_OnTimeScales(const MSGGameCommand& cmd);
    static void Relay_OnScoreReceived(const MSGGameCommand& cmd);
    static void Relay_OnWaitTimeChange(const MSGGameCommand& cmd);

    static void Relay_GameStateVars(const MSGGameCommand& cmd);
    static void Relay_OnKeepAliveResponse(const MSGGameCommand& cmd);
    static void Relay_OnRPC(const MSGGameCommand& cmd);
    static void Relay_OnRejectEntry(const MSGGameCommand& cmd);
    static void Relay_OnNetworkSpawn(const MSGGameCommand& cmd);
    static void Relay_OnNetworkUnSpawn(const MSGGameCommand& cmd);
};

}  // namespace hb
