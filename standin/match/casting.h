#pragma once

#include "standin/match/world.h"

// When abilities may be used, and how they go through their stages. Clients run the same stages from the calls sent
// here. What an ability does is in effects.h.
namespace hb::standin {

enum class CancelReason : uint8_t { DamageTaken = 1, MoveOrder, CancelOrder, Death };

/// Starts the ability if it is ready and has what it needs, and tells whether it did.
bool UseAbility(World& world, Tank& tank, AbilitySlot& slot, Vec3 location);
void UseSecondary(World& world, Tank& tank, AbilitySlot& slot);
/// Ends whatever cast the tank has under way; damage ends only the casts that it breaks.
void CancelCasts(World& world, Tank& tank, CancelReason reason);
/// Ends an active ability before its time.
void FinishAbility(World& world, Tank& tank, AbilitySlot& slot);
void StepAbilities(World& world, Tank& tank);
/// The call that brings a rejoining player's ability up to date; none when it is simply ready.
std::optional<Command> DescribeAbility(const World& world, const Tank& tank, const AbilitySlot& slot);

}  // namespace hb::standin
