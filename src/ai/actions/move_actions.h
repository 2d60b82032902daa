#pragma once

#include "ai/actions/bot_action.h"

namespace hb::Quillmoor::Game::AI {

/// A move that stops `_distanceFromTarget` short of where it is going.
template <int DefaultDistance, class Base = utility::Action>
class Approach : public BotAction<Base> {
public:
    float _distanceFromTarget = DefaultDistance;

    void Describe(Bindings& bind) override {
        Base::Describe(bind);
        HB_FIELDS(bind, _distanceFromTarget);
    }
};

class MoveToAttackTarget : public Approach<3> {
    void Act(TankContext& bot) const override;
};

class MoveToBestAlly : public Approach<3, utility::ActionWithOptions<Ref<Interactable>>> {
    void Act(TankContext& bot) const override;
};

class MoveToBestPosition : public Approach<1, utility::ActionWithOptions<Vec3>> {
    void Act(TankContext& bot) const override;
};

/// To the bot's own gate.
class MoveToGate : public Approach<6> {
    void Act(TankContext& bot) const override;
};

class MoveToOwnSpawn : public Approach<6> {
    void Act(TankContext& bot) const override;
};

/// To a random spot on the near side of its target, else of the nearest enemy tank, else of anywhere.
class MoveToEnemy : public BotAction<> {
public:
    float distanceFromTargetMin = 0;
    float distanceFromTargetMax = 0;

    void Describe(Bindings& bind) override { HB_FIELDS(bind, distanceFromTargetMin, distanceFromTargetMax); }

private:
    void Act(TankContext& bot) const override;
};

class StopMoving : public BotAction<> {
    void Act(TankContext& bot) const override { bot.StopMoving(); }
};

class StopTryingAction : public BotAction<> {
    void Act(TankContext& bot) const override { bot.hasStoppedTrying = true; }
};

class QuitGameAction : public BotAction<> {
    void Act(TankContext& bot) const override { bot.QuitGame(); }
};

}  // namespace hb::Quillmoor::Game::AI
