/*
 * Holds the table of remote methods, which sender and receiver both consult. A row's defaults give
 * the parameter types by which arguments are checked and decoded, and their values matter only
 * when a packed call leaves an argument out.
 */
#include "net/rpc/rpc_method.h"

#include <array>

namespace hb {
namespace {

// Names each variant alternative outright, so the stored type is exactly the parameter's; a bare 0
// would not select `uint8_t`.
template <class... Params>
RpcArguments Zeroes() {
    return {RpcValue(std::in_place_type<Params>)...};
}

}  // namespace

// The position of a row is its method number, so rows must follow the enum. The array's size comes
// from `Spin`, the last method, and has to move on when one is added behind it. The table is built
// on the first call and lives until the program ends, so returned pointers stay valid.
const RpcSignature* RpcSignature::Find(int32_t index) {
    using std::string;
    using std::vector;
    using Nids = vector<uint8_t>;
    constexpr bool kPacked = true;
    constexpr float kNotSet = -1;

    // In the order of `RpcMethod`.
    static const std::array<RpcSignature, Bits(RpcMethod::Spin) + 1> kTable{{
        {"Ability.Activate"},
        {"Ability.ActivateSecondary"},
        {"Ability.CancelCasting", Zeroes<uint8_t>()},
        {"Ability.FinishActivating"},
        {"Ability.MulticastTriggerSubAbility", Zeroes<Nids, int32_t, uint8_t>(), kPacked},
        // State, charges; the server's time and four moments on its clock; location, targets, time spent casting.
        {"Ability.OnReplicateAbilityState",
         {uint8_t{0}, uint8_t{0}, kNotSet, kNotSet, kNotSet, kNotSet, kNotSet, int32_t{-1}, Nids{}, 0.0F},
         kPacked},
        {"Ability.RequestAbilityState"},
        {"Ability.RPCMulticastActionUse", Zeroes<Nids, int32_t>(), kPacked},
        {"Ability.RPCServerActionUse", Zeroes<Nids, int32_t>(), kPacked},
        {"Ability.ServerCancelCasting"},
        {"AbilityBackDrop.Rpc_Mines", Zeroes<vector<int32_t>>()},
        {"AbilityCapture.ProjectileCollided", Zeroes<Nids, float, float, bool>()},
        {"GameManager.RelayLeaderBoard",
         Zeroes<Nids, vector<string>, vector<uint16_t>, vector<uint16_t>, vector<uint32_t>, vector<uint32_t>>()},
        {"GameManager.RelayNewScore", Zeroes<uint8_t, string, uint16_t, uint16_t, uint16_t, uint32_t, uint32_t>()},
        {"GameManager.SetGameID", Zeroes<int32_t>()},
        {"GameManager.SetGameSettings", Zeroes<string>()},
        {"InteractableTank.Spin", Zeroes<float, float>()},
    }};
    // A negative index or one past the last row gives null, which callers have to test.
    return index >= 0 && index < std::ssize(kTable) ? &kTable[index] : nullptr;
}

}  // namespace hb
