#pragma once

#include "ai/actions/bot_action.h"

// Perception: the only actions that fill a context's lists.
namespace hb::Quillmoor::Game::AI {

/// Sorts every live interactable of the match into the bot's lists.
class ScanForEntities : public BotAction<> {
    void Act(TankContext& bot) const override;
};

/// Samples the navigation mesh on a jittered grid around the bot.
class ScanForPositions : public BotAction<> {
public:
    bool _useSightRadius = true;
    /// The grid's width.
    float _samplingRadius = 30;
    /// The grid's step. At 0 or less nothing is sampled.
    float _samplingDensity = 4;

    void Describe(Bindings& bind) override { HB_FIELDS(bind, _useSightRadius, _samplingRadius, _samplingDensity); }

private:
    void Act(TankContext& bot) const override;
};

}  // namespace hb::Quillmoor::Game::AI
