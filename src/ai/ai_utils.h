#pragma once

#include <map>

#include "ai/tank_context.h"

namespace hb::Quillmoor::Game::AI {

struct AIUtils {
    /// Mines, homing and the two speed abilities are in none.
    static const std::map<AIAbilityCategory, std::vector<AIAbilityType>> AbilitiesByCategory;

    /// No operator gives true, an unknown one false.
    static bool IsOperatorTrue(utility::Comparison op, float value, float comparison);
    /// The match's first ability of this type, whichever tank owns it.
    static Ref<Ability> GetAbility(AIAbilityType type);
};

inline float GroundSqrDistance(Vec3 a, Vec3 b) { return SqrLength(Flat(a - b)); }
inline float GroundDistance(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }

}  // namespace hb::Quillmoor::Game::AI
