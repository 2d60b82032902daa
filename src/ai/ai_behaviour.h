#pragma once

#include "platform/math/math.h"

namespace hb::Quillmoor::Game::AI {

/// A bot's personality, as numbers.
struct AIBehaviour {
    /// Added to the threshold of `HasHealthPercentage`.
    float hasHealthPercentageModifier = 0;
    float followAllyModifier = 0;
    /// The largest random offset, on x and on z, of every point the bot moves to or aims at.
    float locationOffset = 0;
    float noAbilityChance = 0;
    // Seconds, for whoever schedules the bot's decisions.
    float updateIntervalMax = 0;
    float updateIntervalMin = 0;
    float startTimeDelayMax = 0;
    float startTimeDelayMin = 0;
    float stopTryingChance = 0;
    /// 0 switches the scorer of that name off.
    float attackBaseModifier = 0;
    float defendBaseModifier = 0;
    float quitGameChance = 0;
    /// The noise on scores, as a share of the score.
    float scoreRandomRange = 0;

    /// The point with its random offset, on the ground. Without an offset it is returned as it is.
    Vec3 GetModifiedPosition(Vec3 position) const;
    /// The score with its noise. 0 stays 0.
    float FinalizeScore(float score) const;
};

}  // namespace hb::Quillmoor::Game::AI
