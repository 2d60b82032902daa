#pragma once

#include "net/protocol/msg_game_command.h"
#include "net/rpc/rpc_method.h"

namespace hb {

class NetworkObject;

/// Sends remote calls: `RPCommand::SendToServer(RpcMethod::RPCServerActionUse, *this, {targetNids, location})`.
/// Arguments that do not have exactly the types of the method's signature throw.
struct RPCommand {
    static void SendToServer(RpcMethod method, const NetworkObject& rpcObject, const RpcArguments& args = {});

    // The server role.
    static void SendToClient(Ref<NetConnection> conn, RpcMethod method, const NetworkObject& rpcObject,
                             const RpcArguments& args = {});
    static void SendToAll(RpcMethod method, const NetworkObject& rpcObject, const RpcArguments& args = {});
    static void SendToTeam(TypeTeam team, RpcMethod method, const NetworkObject& rpcObject,
                           const RpcArguments& args = {});
    static void SendToEnemyTeamOf(TypeTeam team, RpcMethod method, const NetworkObject& rpcObject,
                                  const RpcArguments& args = {});

    /// The `SYSTEM_RPC` command of a call. Every argument is written, also in a packed call.
    static MSGGameCommand GetRPCPackage(RpcMethod method, RpcAddress target, const RpcArguments& args);
};

}  // namespace hb
