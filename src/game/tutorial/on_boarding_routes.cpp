/*
 * Answers the local tank's commands in place of a server. ProcessCommand picks a route by
 * CommandID; the route decodes the payload into a typed record, stores it in CommandData and calls
 * the matching Relay_ handler, which finds the record there. Movement and targeting are also
 * reported to OnBoardingIO, before the relay, so its Instance must exist by then.
 */
#include "game/tutorial/on_boarding_routes.h"

#include "game/tutorial/on_boarding_io.h"
#include "net/dispatch/game_command_handler.h"

namespace hb {
namespace {

void RouteMove(std::uint8_t myNid, MSGGameCommand& cmd) {
    NetworkReader reader = cmd.PayloadReader();
    // The protocol is read first because it decides what follows: a multiplier for
    // SPEED_MULTIPLIER, a location for any other value. A change of speed is not reported to
    // OnMoving.
    GCTankMove move{.nid = myNid, .protocol = reader.Read<TankMoveProto>()};
    if (move.protocol == TankMoveProto::SPEED_MULTIPLIER) {
        reader.ReadInto(move.speedmulti);
    } else {
        reader.ReadInto(move.location);
        OnBoardingIO::Instance->OnMoving(move.location);
    }
    cmd.CommandData = move;
    GameCommandHandler::Relay_OnTankMove(cmd);
}

void RouteTarget(std::uint8_t myNid, MSGGameCommand& cmd) {
    const GCTarget target{.tank_nid = myNid, .target_nid = cmd.PayloadReader().Read<std::uint8_t>()};
    OnBoardingIO::Instance->OnTarget(myNid, target.target_nid);
    cmd.CommandData = target;
    GameCommandHandler::Relay_OnShotTargetNid(cmd);
}

void RouteTowerShot(std::uint8_t myNid, MSGGameCommand& cmd) {
    GCTowerShooting shot;
    // The payload's target id has to be read to get to the tower's nid behind it; myNid then
    // replaces it.
    cmd.PayloadReader().ReadInto(shot.target_nid, shot.nid);
    shot.target_nid = myNid;
    cmd.CommandData = shot;
    GameCommandHandler::Relay_OnTowerShooting(cmd);
}

void RouteHealth(MSGGameCommand& cmd) {
    GCHealthChange change;
    cmd.PayloadReader().ReadInto(change.target_nid, change.new_health);
    cmd.CommandData = change;
    GameCommandHandler::Relay_OnInteractableHealthChange(cmd);
}

void RouteCall(std::uint8_t myNid, MSGGameCommand& cmd) {
    NetworkReader reader = cmd.PayloadReader();
    GCRPCData call;
    // The caster's id is read to move the reader on, then overwritten. The same reader must go on
    // to the length-prefixed bytes, since a new one from PayloadReader would not be past these two
    // fields.
    reader.ReadInto(call.methodIndex, call.nid);
    call.nid = myNid;
    call.methodPayload = reader.ReadBytesWithLength();
    cmd.CommandData = std::move(call);
    GameCommandHandler::Relay_OnRPC(cmd);
}

}  // namespace

void OnBoardingRoutes::ProcessCommand(std::uint8_t myNid, MSGGameCommand cmd) {
    switch (cmd.CommandID) {
        case CommandProto::TANK_MOVE: return RouteMove(myNid, cmd);
        case CommandProto::TANK_SHOT: return RouteTarget(myNid, cmd);
        case CommandProto::TOWER_SHOOTING: return RouteTowerShot(myNid, cmd);
        case CommandProto::INTERACTABLE_HEALTH_CHANGE: return RouteHealth(cmd);
        case CommandProto::SYSTEM_RPC: return RouteCall(myNid, cmd);
        default: Log::Info("<b>{}</b> command ignored in OnBoarding state", ToText(cmd.CommandID));
    }
}

}  // namespace hb
