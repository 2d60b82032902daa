/*
 * Chooses what a bot attacks or heads for from the enemy lists of the last scan. One attack action
 * follows the scorers, the other takes the weakest unit in range, kind by kind. If the one that
 * runs finds no candidate, the current target stays.
 */
#include "ai/actions/target_actions.h"

namespace hb::Quillmoor::Game::AI {

void SetBestAttackTarget::Act(TankContext& bot) const {
    const std::optional<Ref<Interactable>> best = GetBest(bot, bot.enemyTanks);
    if (best && *best != bot.currentAttackTarget()) bot.SetCurrentAttackTarget(*best);
}

Ref<Interactable> SetCurrentAttackTarget::GetNearestInteractable(const Interactables& list, Vec3 point,
                                                                 float& sqrDistance) {
    Ref<Interactable> nearest;
    sqrDistance = INFINITY;
    for (const Ref<Interactable>& unit : list) {
        const float distance = SqrLength(unit->object->Position() - point);
        // Only a strictly nearer unit replaces the found one, so of two at the same distance the
        // first in the list wins.
        if (distance >= sqrDistance) continue;
        sqrDistance = distance;
        nearest = unit;
    }
    return nearest;
}

Ref<Interactable> SetCurrentAttackTarget::GetNearestInteractableIfInRange(const Interactables& list, Vec3 point,
                                                                          float range) {
    float sqrDistance = 0;
    const Ref<Interactable> nearest = GetNearestInteractable(list, point, sqrDistance);
    // An empty list leaves the distance infinite, which fails a finite range. An infinite range
    // lets it pass, but nearest is empty then anyway.
    return std::sqrt(sqrDistance) <= range ? nearest : Ref<Interactable>();
}

bool SetCurrentAttackTarget::AssignNearestInteractableIfInRange(const Interactables& list, Vec3 point, float range,
                                                                TankContext& bot) {
    const Ref<Interactable> nearest = GetNearestInteractableIfInRange(list, point, range);
    // Unlike the actions, this also passes on an empty target when no unit is in range.
    bot.SetCurrentAttackTarget(nearest);
    return nearest != nullptr;
}

void SetCurrentAttackTarget::Act(TankContext& bot) const {
    // The order of the lists outranks health: a base in range with 900 left is taken before a tank
    // with 50.
    for (const Interactables* list : {&bot.enemyBases, &bot.enemyTowers, &bot.enemyTanks, &bot.enemyWalls}) {
        const Interactable* weakest = nullptr;
        for (const Ref<Interactable>& unit : *list) {
            const bool inRange = Distance(unit->object->Position(), bot.position()) <= bot.attackRadius;
            if (inRange && (weakest == nullptr || unit->health < weakest->health)) weakest = unit;
        }
        if (weakest != nullptr) return bot.SetCurrentAttackTarget(weakest);
    }
}

void SetMoveTarget::Act(TankContext& bot) const {
    const Interactables& enemies = bot.enemyTanks.empty() ? bot.enemyBases : bot.enemyTanks;
    const Ref<Interactable> nearest =
        SetCurrentAttackTarget::GetNearestInteractableIfInRange(enemies, bot.position(), INFINITY);
    // Without an enemy tank or base the bot's own position becomes the move target.
    bot.currentMoveTarget = nearest ? nearest->object->Position() : bot.position();
}

}  // namespace hb::Quillmoor::Game::AI
