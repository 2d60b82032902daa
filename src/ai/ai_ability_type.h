/*
 * Gives the bots' AI its own names for abilities and their categories. The ability values are
 * catalogue ids, and actions and lookups convert between them and an ability's id directly, so a
 * value must match the catalogue exactly. The two ability enums are listed again in HB_ENUM, and
 * both lists have to stay in step.
 */
#pragma once

#include "platform/text/enums.h"

namespace hb::Quillmoor::Game::AI {

// The values follow from the order, starting at 0, so one inserted in the middle renumbers those
// after it.
enum class AIAbilityCategory : std::int32_t {
    OffensiveImmediate,
    OffensiveTarget,
    OffensiveLocation,
    DefensiveImmediate,
    DefensiveLocation
};
HB_ENUM(AIAbilityCategory, OffensiveImmediate, OffensiveTarget, OffensiveLocation, DefensiveImmediate,
        DefensiveLocation)

/// The abilities that bots know, by their ids in the catalogue.
enum class AIAbilityType : std::uint8_t {
    // The default of UseAbility until its field is set.
    None = 0,
    AbilityStinger = 31,
    AbilityChainLightning = 32,
    // The ids have gaps, here 33 and later 61 to 88, so each value is written out instead of
    // counted on from the one before.
    AbilityShieldArea = 34,
    AbilityStealthArea = 35,
    AbilityMines = 36,
    AbilitySpinShot = 37,
    AbilityJumpSmash = 38,
    AbilityElectroNova = 39,
    AbilityDugOut = 40,
    AbilityFlameThrower = 41,
    AbilityStealth = 42,
    AbilityPlasmaBeam = 43,
    AbilityMissile = 44,
    AbilityShield = 45,
    AbilityHoming = 46,
    AbilityMeteorStrike = 47,
    AbilityHealArea = 48,
    AbilityStunArea = 49,
    AbilitySpeed = 50,
    AbilitySlowArea = 51,
    AbilityRocket = 52,
    AbilityHeal = 53,
    AbilityRam = 54,
    AbilitySpeedAura = 55,
    AbilityGunnBubble = 56,
    AbilityGunnSling = 57,
    AbilityStickyGunn = 58,
    AbilityVolatileGunn = 59,
    AbilityCannon = 60,
    AbilityDroneDefense = 89,
    AbilityDroneOffense = 90,
    AbilityDroneSwarm = 91,
    AbilitySaviourBeam = 92,
    AbilityFireOrb = 93,
    AbilityWeb = 94,
    AbilityLeech = 95,
    AbilityCapture = 96,
    // The underlying byte leaves room for ids up to 255.
    AbilityGrabbingHook = 97,
};
// An ability added to the enum belongs here too, and in AIUtils::AbilitiesByCategory if it is to
// have a category.
HB_ENUM(AIAbilityType, None, AbilityStinger, AbilityChainLightning, AbilityShieldArea, AbilityStealthArea, AbilityMines,
        AbilitySpinShot, AbilityJumpSmash, AbilityElectroNova, AbilityDugOut, AbilityFlameThrower, AbilityStealth,
        AbilityPlasmaBeam, AbilityMissile, AbilityShield, AbilityHoming, AbilityMeteorStrike, AbilityHealArea,
        AbilityStunArea, AbilitySpeed, AbilitySlowArea, AbilityRocket, AbilityHeal, AbilityRam, AbilitySpeedAura,
        AbilityGunnBubble, AbilityGunnSling, AbilityStickyGunn, AbilityVolatileGunn, AbilityCannon, AbilityDroneDefense,
        AbilityDroneOffense, AbilityDroneSwarm, AbilitySaviourBeam, AbilityFireOrb, AbilityWeb, AbilityLeech,
        AbilityCapture, AbilityGrabbingHook)

enum class EnemyTargetType : std::int32_t { None, CurrentInteractableMoveTarget, CurrentAttackTarget };

}  // namespace hb::Quillmoor::Game::AI
