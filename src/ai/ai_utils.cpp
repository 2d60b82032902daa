/*
 * Supplies the table of abilities by category, the comparison of two numbers under a chosen
 * operator, and the lookup of an ability by type.
 */
#include "ai/ai_utils.h"

namespace hb::Quillmoor::Game::AI {

using enum AIAbilityType;

// No type stands in more than one category, and a type new to AIAbilityType has to be entered here
// to belong to one.
const std::map<AIAbilityCategory, std::vector<AIAbilityType>> AIUtils::AbilitiesByCategory = {
    {AIAbilityCategory::DefensiveImmediate,
     {AbilityDroneDefense, AbilityDugOut, AbilityHeal, AbilityShield, AbilityStealth}},
    {AIAbilityCategory::DefensiveLocation, {AbilityHealArea, AbilityShieldArea, AbilityStealthArea}},
    {AIAbilityCategory::OffensiveImmediate,
     {AbilityElectroNova, AbilityFlameThrower, AbilityPlasmaBeam, AbilitySaviourBeam, AbilitySpinShot,
      AbilityDroneSwarm, AbilityCannon, AbilityWeb}},
    {AIAbilityCategory::OffensiveLocation,
     {AbilityGunnSling, AbilityJumpSmash, AbilityMeteorStrike, AbilityRam, AbilitySlowArea, AbilityStickyGunn,
      AbilityStunArea, AbilityVolatileGunn, AbilityCapture}},
    {AIAbilityCategory::OffensiveTarget,
     {AbilityChainLightning, AbilityDroneOffense, AbilityFireOrb, AbilityGunnBubble, AbilityMissile, AbilityRocket,
      AbilityStinger, AbilityLeech, AbilityGrabbingHook}},
};

bool AIUtils::IsOperatorTrue(utility::Comparison op, float value, float comparison) {
    switch (op) {
        case utility::Comparison::None: return true;
        case utility::Comparison::LessThan: return value < comparison;
        case utility::Comparison::LessOrEqual: return value <= comparison;
        // Equality is exact, with no tolerance for rounding.
        case utility::Comparison::Equal: return value == comparison;
        case utility::Comparison::NotEqual: return value != comparison;
        case utility::Comparison::GreaterOrEqual: return value >= comparison;
        case utility::Comparison::GreaterThan: return value > comparison;
    }
    // Reached only by a value outside the cases above, such as a bad number from data.
    return false;
}

Ref<Ability> AIUtils::GetAbility(AIAbilityType type) {
    for (const Ability::Registration& entry : Ability::abilities) {
        // An entry may hold no ability, so the reference is tested before its id is read.
        if (entry.ability && entry.ability->id == Bits(type)) return entry.ability;
    }
    return {};
}

}  // namespace hb::Quillmoor::Game::AI
