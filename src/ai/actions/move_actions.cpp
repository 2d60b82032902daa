/*
 * Turns a chosen unit, position or landmark into a movement order. The destinations come from
 * targets and lists already in the bot's context, so the actions that read lists depend on an
 * earlier scan. Orders go through AIExtensions::MoveTo, which applies the stopping distance and
 * drops needless ones.
 */
#include "ai/actions/move_actions.h"

#include "ai/actions/target_actions.h"
#include "ai/ai_extensions.h"
#include "platform/math/random.h"

namespace hb::Quillmoor::Game::AI {
namespace {

constexpr float kWanderRadius = 100;

void ApproachEdge(TankContext& bot, const Interactable* unit, float distance) {
    // The unit's radius is added, so the distance counts from its edge: radius 2 and distance 3
    // stop the bot 5 from the centre.
    if (unit != nullptr) AIExtensions::MoveTo(bot, unit->object->Position(), unit->radius() + distance);
}

}  // namespace

void MoveToAttackTarget::Act(TankContext& bot) const {
    ApproachEdge(bot, bot.currentAttackTarget(), _distanceFromTarget);
}

void MoveToBestAlly::Act(TankContext& bot) const {
    if (const auto ally = GetBest(bot, bot.allies)) ApproachEdge(bot, *ally, _distanceFromTarget);
}

void MoveToBestPosition::Act(TankContext& bot) const {
    if (const auto point = GetBest(bot, bot.sampledPositions)) AIExtensions::MoveTo(bot, *point, _distanceFromTarget);
}

void MoveToGate::Act(TankContext& bot) const {
    if (bot.ownGate) AIExtensions::MoveTo(bot, bot.ownGate->object->Position(), _distanceFromTarget);
}

void MoveToOwnSpawn::Act(TankContext& bot) const {
    AIExtensions::MoveTo(bot, bot.ownSpawn->Position(), _distanceFromTarget);
}

void MoveToEnemy::Act(TankContext& bot) const {
    const Vec3 from = bot.position();
    Ref<Interactable> enemy = bot.currentAttackTarget();
    if (!enemy) enemy = SetCurrentAttackTarget::GetNearestInteractableIfInRange(bot.enemyTanks, from, INFINITY);
    const Vec3 anchor = enemy ? enemy->object->Position() : from + Flat(Random::InsideUnitSphere()) * kWanderRadius;

    const float angle = Random::Range(-90, 90);
    const float distance = Random::Range(distanceFromTargetMin, distanceFromTargetMax);
    // From (0, 0, 0) with an anchor at (10, 0, 0), an angle of 0 and a distance of 4 give (6, 0,
    // 0). The spacing is already in the point, hence the 0 as stopping distance.
    AIExtensions::MoveTo(bot, anchor + YawRotation(angle) * Normalized(from - anchor) * distance, 0);
}

}  // namespace hb::Quillmoor::Game::AI
