/*
 * Gives networked objects their defaults: a one-line description, an id drawn from `GameControl`
 * in the server role, and a log entry for the player's own tank.
 */
#include "net/objects/network_object.h"

#include "net/dispatch/game_control.h"

namespace hb {

std::string NetworkObject::ToString() const {
    return fmt::format("{{NID: {}}} {{isSpawnable: {}}} {{Type: {}}}", nid, ToText(isSpawnable), TypeName());
}

void NetworkObject::OnStartServer() { nid = GameControl::networkID(); }

void NetworkObject::OnStartLocalPlayer() {
    Log::Info("<color=lime>NetObj nid: {} OnStartLocalPlayer</color> <b>(This is your tank)</b>", nid);
}

}  // namespace hb
