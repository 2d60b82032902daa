#pragma once

#include "net/protocol/command_records.h"
#include "net/protocol/wire_format.h"
#include "net/rpc/rpc_method.h"

namespace hb {

/// Receives remote calls.
struct Assembler {
    /// Hands the call to its target. An unknown method, a missing target and a target of another class are logged and
    /// dropped; arguments that are cut short throw.
    static void OnRPC(const GCRPCData& record);
    static RpcArguments ReadArguments(const RpcSignature& signature, NetworkReader& reader);
};

}  // namespace hb
