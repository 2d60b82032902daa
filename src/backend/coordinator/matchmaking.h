#pragma once

#include <cstdint>

#include "backend/coordinator/packet_router.h"
#include "core/data/game_player.h"

namespace hb {

class GameCoordinator;

/// Asks the coordinator for a match, follows its queue and preparation notices, and hands the arena to the match
/// loader.
class Matchmaking {
public:
    explicit Matchmaking(GameCoordinator& coordinator) : coordinator(coordinator) {}

    void AddRoutes(PacketRouter& router);

    void FindMatch(int32_t requestedBG);
    void FindEternalMatch();
    /// True from the queue notice until the search ends, one way or another.
    bool InQueue() const { return inQueue; }
    void OnConnectionLost();

private:
    void OnQueueStarted(NetPacket& packet);
    void OnQueueAbandonded();
    void OnMatchPreparationState(NetPacket& packet);
    void OnMatchPreparationFailed();
    void OnMatchStart(NetPacket& packet);
    void OnMatchAbandonded(NetPacket& packet);

    GameCoordinator& coordinator;
    bool inQueue = false;
};

}  // namespace hb
