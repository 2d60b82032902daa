#pragma once

#include <cstdint>
#include <string>

#include "backend/protocol/net_packet.h"
#include "core/data/match_flags.h"

namespace hb {

class GameCoordinator;

/// What a game server says on its link to the coordinator. The client never hosts a match: nothing in it calls these,
/// and none of the handlers is routed.
class GameServerRole {
public:
    explicit GameServerRole(GameCoordinator& coordinator) : coordinator(coordinator) {}

    void GameServerCloseGame();
    void GameServerRequestAck(uint32_t requestID);
    void ServerBitGame(BitGame val);
    void MatchPreparedState();
    void DefeatPlayer(const std::string& uid);
    void EditorStart(int32_t bg);
    void SetHostType();

    void OnGameServerKeepAlive(NetPacket& packet);
    void OnGameServerIdentReply(NetPacket& packet);
    static void OnGameServerStartGame(NetPacket& packet);

    /// The tick count at the last sign of life from the coordinator.
    int32_t LastKeepAlive() const { return lastKeepAlive; }

private:
    GameCoordinator& coordinator;
    int32_t lastKeepAlive = 0;
};

}  // namespace hb
