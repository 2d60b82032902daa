#pragma once

#include "ai/tank_context.h"
#include "platform/utility_ai/action.h"

namespace hb::Quillmoor::Game::AI {

/// An action that works on a bot's context.
template <class Base = utility::Action>
class BotAction : public Base {
public:
    void Execute(utility::Context& context) const final { Act(TankContext::From(context)); }

protected:
    virtual void Act(TankContext& bot) const = 0;
};

}  // namespace hb::Quillmoor::Game::AI
