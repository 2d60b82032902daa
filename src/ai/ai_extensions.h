#pragma once

#include "ai/tank_context.h"

namespace hb::Quillmoor::Game::AI {

struct AIExtensions {
    static bool CannotBeTarget(const Interactable& unit) { return HasAny(unit.bit, BitInteractable::CanNotBeTarget); }
    static bool CannotMove(const Interactable& unit) { return HasAny(unit.bit, BitInteractable::CanNotMove); }
    static bool CannotAttack(const Interactable& unit) { return HasAny(unit.bit, BitInteractable::CanNotFire); }
    static bool GetIsInteractableType(const Interactable& unit, TypeInteractable type) {
        return HasAny(unit.type, type);
    }
    static bool IsOnSameTeam(const Interactable& unit, const Interactable& other) { return unit.team == other.team; }

    /// Whether a ray towards `position` meets nothing. It is `range` long, however near the position is.
    static bool HasVisionTo(Vec3 from, Vec3 position, float range, std::int32_t mask);
    /// Bots do not keep track of their allies' abilities, so this finds none.
    static Ref<Ability> GetAlliedActiveAbility(const TankContext& /*context*/, AIAbilityType /*type*/) { return {}; }
    /// The field in which a tank or a tower keeps its target; none for anything else.
    static const Ref<Interactable>* TargetSlotOf(const Interactable& unit);

    /// Approaches a point and stops short of it. A goal that has hardly moved does not renew the order.
    static void MoveTo(TankContext& context, Vec3 target, float distanceFromTarget);
};

}  // namespace hb::Quillmoor::Game::AI
