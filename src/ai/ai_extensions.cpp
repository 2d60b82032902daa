/*
 * Holds the sight test, the lookup of a unit's target and the approach order that the bots' move
 * actions share.
 */
#include "ai/ai_extensions.h"

#include "game/structures/interactable_tower.h"
#include "platform/physics/physics.h"

namespace hb::Quillmoor::Game::AI {

bool AIExtensions::HasVisionTo(Vec3 from, Vec3 position, float range, std::int32_t mask) {
    return !Physics::Raycast(from, position - from, range, mask);
}

const Ref<Interactable>* AIExtensions::TargetSlotOf(const Interactable& unit) {
    if (const auto* tank = dynamic_cast<const InteractableTank*>(&unit)) return &tank->targetInteractable;
    if (const auto* tower = dynamic_cast<const InteractableTower*>(&unit)) return &tower->targetInteractable;
    return nullptr;
}

void AIExtensions::MoveTo(TankContext& context, Vec3 target, float distanceFromTarget) {
    if (CannotMove(*context.tank)) return;
    const Vec3 from = Flat(context.position());
    const Vec3 way = Flat(target) - from;
    // A bot standing on the point has no direction to go, and one already closer than the distance
    // would be sent backwards.
    if (Normalized(way) == Vec3() || SqrLength(way) < distanceFromTarget * distanceFromTarget) return;
    // From the origin to (10, 0, 0) with a distance of 3, the goal is (7, 0, 0).
    const Vec3 goal = from + Normalized(way) * (Length(way) - distanceFromTarget);
    if (SqrLength(context.currentMoveTarget - goal) > 1) context.MoveTo(goal);
}

}  // namespace hb::Quillmoor::Game::AI
