#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/text/enums.h"

namespace hb {

/// The methods that one side can call on the other. Their numbers are part of the protocol.
enum class RpcMethod : int32_t {
    // Of every ability.
    Activate = 0,
    ActivateSecondary = 1,
    CancelCasting = 2,
    FinishActivating = 3,
    MulticastTriggerSubAbility = 4,
    OnReplicateAbilityState = 5,
    RequestAbilityState = 6,
    RPCMulticastActionUse = 7,
    RPCServerActionUse = 8,
    ServerCancelCasting = 9,
    // Of `AbilityBackDrop` and of `AbilityCapture`.
    Rpc_Mines = 10,
    ProjectileCollided = 11,
    // Of the match manager.
    RelayLeaderBoard = 12,
    RelayNewScore = 13,
    SetGameID = 14,
    SetGameSettings = 15,
    // Of a tank.
    Spin = 16,
};

/// An argument of a remote call. Its C++ type decides its encoding.
using RpcValue =
    std::variant<bool, uint8_t, uint16_t, int32_t, uint32_t, float, std::string, std::vector<uint8_t>,
                 std::vector<uint16_t>, std::vector<int32_t>, std::vector<uint32_t>, std::vector<std::string>>;
using RpcArguments = std::vector<RpcValue>;

/// How one method's arguments travel.
struct RpcSignature {
    /// "Class.Method", for messages.
    std::string_view name;
    /// One value of each parameter's type: the one it has when a packed call leaves it out.
    RpcArguments defaults = {};
    /// A mask that says which arguments are present comes before them.
    bool packed = false;

    /// None for an index that names no method.
    static const RpcSignature* Find(int32_t index);
    bool HasWideMask() const { return defaults.size() > 8; }
};

/// Whom a call is for: an object, or with a non-zero `abilityId` that ability of the tank `nid`.
struct RpcAddress {
    uint8_t nid = 0;
    uint8_t abilityId = 0;
};

/// A received call, as `NetworkObject::OnRpc` gets it.
struct RpcCall {
    RpcMethod method;
    RpcArguments arguments;

    /// Calls a method whose parameters have the types of the signature, and returns true for `OnRpc` to pass on:
    /// `case RpcMethod::Spin: return call.Invoke(this, &InteractableTank::Spin);`
    template <class Self, class Class, class Result, class... Params>
    bool Invoke(Self* self, Result (Class::*function)(Params...)) const {
        [&]<size_t... Index>(std::index_sequence<Index...>) {
            (self->*function)(std::get<std::decay_t<Params>>(arguments.at(Index))...);
        }(std::index_sequence_for<Params...>{});
        return true;
    }
};

}  // namespace hb
