#pragma once

#include "ai/actions/bot_action.h"

namespace hb::Quillmoor::Game::AI {

/// Aims at the enemy tank that its scorers rate best.
class SetBestAttackTarget : public BotAction<utility::ActionWithOptions<Ref<Interactable>>> {
    void Act(TankContext& bot) const override;
};

/// Aims at the weakest enemy in range: a base if there is one, else a tower, a tank, a wall.
class SetCurrentAttackTarget : public BotAction<> {
public:
    /// The first of the nearest, with its squared distance; for an empty list none, at infinity.
    static Ref<Interactable> GetNearestInteractable(const Interactables& list, Vec3 point, float& sqrDistance);
    static Ref<Interactable> GetNearestInteractableIfInRange(const Interactables& list, Vec3 point, float range);
    static bool AssignNearestInteractableIfInRange(const Interactables& list, Vec3 point, float range,
                                                   TankContext& bot);

private:
    void Act(TankContext& bot) const override;
};

/// Notes the nearest enemy tank, else the nearest enemy base, as the move target. It sends no order.
class SetMoveTarget : public BotAction<> {
    void Act(TankContext& bot) const override;
};

}  // namespace hb::Quillmoor::Game::AI
