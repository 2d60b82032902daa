/*
 * Turns a received call record into a method call on a local object. The method index gives the
 * signature, the first payload byte completes the address, and the rest is decoded by the
 * signature and handed to the target's `OnRpc`.
 */
#include "net/rpc/assembler.h"

#include "abilities/framework/ability.h"
#include "net/daemon/network_daemon.h"

namespace hb {
namespace {

Ref<NetworkObject> FindTarget(RpcAddress address) {
    if (address.abilityId != 0) return Ability::Find(address.nid, address.abilityId);
    return NetworkDaemon::Instance->spawner.Find(address.nid);
}

}  // namespace

void Assembler::OnRPC(const GCRPCData& record) {
    const RpcSignature* signature = RpcSignature::Find(record.methodIndex);
    if (signature == nullptr) {
        Log::Error("Unable to find RPC method to invoke [{}]", record.methodIndex);
        return;
    }
    NetworkReader reader(record.methodPayload);
    // The ability id must be read before the arguments, as it is the first byte of the payload.
    const Ref<NetworkObject> target = FindTarget({.nid = record.nid, .abilityId = reader.Read<uint8_t>()});
    if (!target) {
        Log::Error("Unable to find RPC parent by nid [{}] to invoke [{}]", record.nid, signature->name);
        return;
    }
    // The cast yields a named method, because `Find` has already refused every other index.
    const RpcCall call{static_cast<RpcMethod>(record.methodIndex), ReadArguments(*signature, reader)};
    if (!target->OnRpc(call)) {
        Log::Error("RPC parent by nid [{}] is a {} and cannot invoke [{}]", record.nid, target->TypeName(),
                   signature->name);
    }
}

// Starts from the defaults, whose variant types also say what to read. Bit 0 of the mask stands
// for the first argument: with two parameters, a mask of 2 keeps the first default and reads only
// the second. Without a mask all bits are set, so every argument is read.
RpcArguments Assembler::ReadArguments(const RpcSignature& signature, NetworkReader& reader) {
    unsigned present = ~0U;
    if (signature.packed) present = signature.HasWideMask() ? reader.Read<uint16_t>() : reader.Read<uint8_t>();
    RpcArguments arguments = signature.defaults;
    for (RpcValue& argument : arguments) {
        if ((present & 1) != 0) std::visit([&](auto& value) { reader.ReadInto(value); }, argument);
        present >>= 1;
    }
    return arguments;
}

}  // namespace hb
