/*
 * Packs a remote call into a `SYSTEM_RPC` command and passes it to the send method of the same
 * kind. Every sender goes through `GetRPCPackage`, so unsuitable arguments throw even where the
 * command would then go nowhere.
 */
#include "net/rpc/rp_command.h"

#include <algorithm>
#include <stdexcept>

#include "net/objects/network_object.h"
#include "net/protocol/game_command_table.h"

namespace hb {

MSGGameCommand RPCommand::GetRPCPackage(RpcMethod method, RpcAddress target, const RpcArguments& args) {
    const RpcSignature* signature = RpcSignature::Find(Bits(method));
    if (signature == nullptr)
        throw std::invalid_argument("Could not find rpc method index for method " + ToText(method));
    // Compares the number of arguments and the variant alternative of each, not their values. An
    // `int32_t` where the signature has a `uint8_t` throws, since the receiver would read another
    // width.
    if (!std::ranges::equal(args, signature->defaults, {}, &RpcValue::index, &RpcValue::index)) {
        throw std::invalid_argument(fmt::format("The arguments do not fit {}", signature->name));
    }

    NetworkWriter payload;
    // The ability id leads the payload, where `Assembler::OnRPC` looks for it; the nid travels in
    // the command's own field.
    payload.Write(target.abilityId);
    // One set bit for each argument: two give 3 and fit one byte, ten give 1,023 and need the wide
    // mask.
    const unsigned allPresent = (1U << args.size()) - 1;
    if (signature->packed && signature->HasWideMask()) {
        payload.Write(static_cast<uint16_t>(allPresent));
    } else if (signature->packed) {
        payload.Write(static_cast<uint8_t>(allPresent));
    }
    for (const RpcValue& argument : args) std::visit([&](const auto& value) { payload.Write(value); }, argument);
    return GameCommandTable::SYSTEM_RPC(Bits(method), target.nid, payload.Take());
}

void RPCommand::SendToServer(RpcMethod method, const NetworkObject& rpcObject, const RpcArguments& args) {
    GetRPCPackage(method, rpcObject.GetRpcAddress(), args).SendToServer();
}

void RPCommand::SendToClient(Ref<NetConnection> conn, RpcMethod method, const NetworkObject& rpcObject,
                             const RpcArguments& args) {
    GetRPCPackage(method, rpcObject.GetRpcAddress(), args).SendToClient(std::move(conn));
}

void RPCommand::SendToAll(RpcMethod method, const NetworkObject& rpcObject, const RpcArguments& args) {
    GetRPCPackage(method, rpcObject.GetRpcAddress(), args).SendToAllClients();
}

// The team does not narrow the recipients, because the command's `SendToTeam` forwards to
// `SendToAllClients`.
void RPCommand::SendToTeam(TypeTeam team, RpcMethod method, const NetworkObject& rpcObject, const RpcArguments& args) {
    GetRPCPackage(method, rpcObject.GetRpcAddress(), args).SendToTeam(team);
}

// The command is built and its arguments are checked, but `SendToEnemies` then does nothing with
// it.
void RPCommand::SendToEnemyTeamOf(TypeTeam team, RpcMethod method, const NetworkObject& rpcObject,
                                  const RpcArguments& args) {
    GetRPCPackage(method, rpcObject.GetRpcAddress(), args).SendToEnemies(team);
}

}  // namespace hb
