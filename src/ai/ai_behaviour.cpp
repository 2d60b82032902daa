/*
 * Adds the random spread that keeps a bot's aim and scores from being exact.
 */
#include "ai/ai_behaviour.h"

#include "platform/math/random.h"

namespace hb::Quillmoor::Game::AI {

Vec3 AIBehaviour::GetModifiedPosition(Vec3 position) const {
    if (locationOffset <= 0) return position;
    const float x = Random::Range(-locationOffset, locationOffset);
    const float z = Random::Range(-locationOffset, locationOffset);
    return {position.x + x, 0, position.z + z};
}

// With a scoreRandomRange of 0.2, a score of 10 comes out between 8 and 12.
float AIBehaviour::FinalizeScore(float score) const {
    return score + Random::Range(-scoreRandomRange * score, scoreRandomRange * score);
}

}  // namespace hb::Quillmoor::Game::AI
