/*
 * Turns movement orders into network messages. The Click methods send the local player's wishes to
 * the server; the Server methods pass the authority's decisions to the clients, mostly through
 * SendAsServer, which picks the recipients. These methods move nothing locally, except that
 * TransitToPosition_Server also starts the transit it announces.
 */
#include "core/logging/debug.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_move.h"
#include "net/protocol/game_command_table.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/text/vector_text.h"

namespace hb {

void TankMove::Click_PointSet(std::int32_t value) {
    GameCommandTable::TANK_MOVE(value, TankMoveProto::MOVE, tank->nid, 0).SendToServer();
}

void TankMove::Click_Rotate(std::int32_t value) {
    GameCommandTable::TANK_MOVE(value, TankMoveProto::ROTATE, tank->nid, 0).SendToServer();
}

void TankMove::Click_FullStop() { GameCommandTable::TANK_FULLSTOP().SendToServer(); }

void TankMove::SendAsServer(TankMoveProto kind, std::int32_t location, float multiplier) {
    auto command = GameCommandTable::TANK_MOVE(location, kind, tank->nid, multiplier);
    // Moves of a stealthy tank would give away its position, so only its own team receives them.
    // Rotations still go to all clients.
    if (Extensions::IsStealth(tank) && kind != TankMoveProto::ROTATE) {
        command.SendToTeam(tank->team);
    } else {
        command.SendToAllClients();
    }
}

void TankMove::Server_Location(std::int32_t value) { SendAsServer(TankMoveProto::MOVE, value); }

void TankMove::Server_TransitToPosition(std::int32_t location) { SendAsServer(TankMoveProto::TRANSIT, location); }

void TankMove::Server_SetSpeedMultiplier(float value) { SendAsServer(TankMoveProto::SPEED_MULTIPLIER, 0, value); }

void TankMove::Server_Slide(std::int32_t compressedSlideState) {
    SendAsServer(TankMoveProto::SLIDE, compressedSlideState);
}

void TankMove::Server_RotateTowards(std::int32_t compressedPose) {
    SendAsServer(TankMoveProto::ROTATE, compressedPose);
}

void TankMove::Server_Fullstop() {
    GameCommandTable::GAME_BIT_INTERACTABLE(BitInteractable::Fullstop, tank->nid).SendToAllClients();
}

void TankMove::TransitToPosition_Server(Vec3 point) {
    // The agent supplies both the area mask and the fallback edge below, so the request is dropped
    // before anything is sent.
    if (!agent->IsEnabled()) {
        Debug::Log(fmt::format("{} TransitToPosition_Server failed Arent is not active for Name: {} {}", ToText(point),
                               object->name, ToText(tank->team)));
        return;
    }
    // A point with mesh within kMeshReach is used as it is, without snapping; EndTransit does that
    // on arrival. The fallback edge is looked up from the agent, not from the point.
    const std::optional<Vec3> goal = IsOnWalkplate(point, agent->areaMask) ? point : agent->FindClosestEdge();
    if (!goal) {
        Debug::Log(fmt::format("{} TransitToPosition_Server failed Mask:{} Name: {} {}", ToText(point), agent->areaMask,
                               object->name, ToText(tank->team)));
        return;
    }
    // Clients receive the goal in packed form, while the local transit uses the full vector.
    Server_TransitToPosition(Extensions::ToInt(*goal, 0));
    TransitToPosition(*goal);
}

}  // namespace hb
