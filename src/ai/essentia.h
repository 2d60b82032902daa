#pragma once

#include "ai/ai_behaviour.h"
#include "core/data/match_flags.h"
#include "platform/scene/component.h"

namespace hb::Quillmoor::Game::AI {

/// Turns a bot's traits into its behaviour, starting from values that content may set.
class Essentia : public Component {
public:
    int locationOffset = 10;
    float updateIntervalMax = 1;
    float updateIntervalMin = 0.5F;
    float startTimeDelayMax = 1;
    float startTimeDelayMin = 0.5F;

    AIBehaviour Initialize(BitAI bit) const;

    void Describe(Bindings& bind) override;
};

}  // namespace hb::Quillmoor::Game::AI
