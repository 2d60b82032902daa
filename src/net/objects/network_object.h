#pragma once

#include "net/protocol/command_proto.h"
#include "net/rpc/rpc_method.h"
#include "platform/scene/component.h"

namespace hb {

class NetConnection;

/// Anything that the game server names by a network id: the match manager, tanks, structures, pads and abilities.
class NetworkObject : public Component {
public:
    /// Unique among the live objects of a match.
    uint8_t nid = 0;
    SpawnProto spawnProtocol = SpawnProto::BASE;
    bool isSpawnable = true;
    /// True on the local player's tank, which also knows the connection to the server.
    bool isLocalObject = false;
    Ref<NetConnection> connectionToServer;
    /// Server role only.
    Ref<NetConnection> connectionToClient;

    virtual std::string ToString() const;
    /// Runs once the object has been placed and given its id.
    virtual void OnStartClient() {}
    /// Server role: takes the next id.
    virtual void OnStartServer();
    virtual void OnStartLocalPlayer();

    /// Runs a received call; false when this class has no such method. An override leaves the methods that it does
    /// not know to its base.
    virtual bool OnRpc(const RpcCall& /*call*/) { return false; }
    /// Where calls to this object go. An ability gives its tank's id and its own.
    virtual RpcAddress GetRpcAddress() const { return {.nid = nid}; }
};

}  // namespace hb
