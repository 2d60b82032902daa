#pragma once

#include <cstdint>

#include "platform/text/enums.h"

namespace hb {

enum class AbilityState : std::int32_t { Ready, Casting, Activating, Cooldown };
HB_ENUM(AbilityState, Ready, Casting, Activating, Cooldown)

/// Decides which hook an activation calls.
enum class AbilityTargetType : std::int32_t { NoTarget, SingleTarget, MultiTarget, LocationTarget };

enum class AbilityCancellationReason : std::int32_t { Unknown, DamageTaken, MoveOrder, CancelOrder, Death };

/// How an ability behaves. Some flags follow from its row; its class adds the others when it loads.
enum class AbilityFlags : std::int32_t {
    None = 0,
    /// A use spends a charge, and the cool-down is the time that one charge takes to come back.
    Charges = 1 << 0,
    CastTime = 1 << 1,
    /// While the match runs, only the server ends the activation.
    MulticastFinishActivation = 1 << 2,
    /// What the activation holds on the tank.
    DisablesNav = 1 << 3,
    DisablesCollision = 1 << 4,
    Kinematic = 1 << 5,
    /// A second press calls `OnSecondary`.
    SecondaryActivation = 1 << 6,
    NeedsTargetInRange = 1 << 7,
    OnlyTargetsTanks = 1 << 8,
    /// A cancelled cast still activates.
    AlwaysFinishCast = 1 << 9,
    CancelCastOnRelease = 1 << 10,
    CancelCastOnDamageTaken = 1 << 11,
};
HB_FLAGS(AbilityFlags, None, Charges, CastTime, MulticastFinishActivation, DisablesNav, DisablesCollision, Kinematic,
         SecondaryActivation, NeedsTargetInRange, OnlyTargetsTanks, AlwaysFinishCast, CancelCastOnRelease,
         CancelCastOnDamageTaken)

}  // namespace hb
