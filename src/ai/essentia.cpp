/*
 * Builds a bot's AIBehaviour by starting from the component's configurable values and then
 * applying the adjustments of each trait flag that is set. Flags combine freely and the sums are
 * not clamped, so the result depends on which traits occur together.
 */
#include "ai/essentia.h"

#include "platform/scene/bindings.h"

namespace hb::Quillmoor::Game::AI {

void Essentia::Describe(Bindings& bind) {
    HB_FIELDS(bind, locationOffset, updateIntervalMax, updateIntervalMin, startTimeDelayMax, startTimeDelayMin);
}

// The order matters: some traits overwrite what earlier ones have added up.
AIBehaviour Essentia::Initialize(BitAI bit) const {
    AIBehaviour bot{.locationOffset = static_cast<float>(locationOffset),
                    .updateIntervalMax = updateIntervalMax,
                    .updateIntervalMin = updateIntervalMin,
                    .startTimeDelayMax = startTimeDelayMax,
                    .startTimeDelayMin = startTimeDelayMin,
                    .attackBaseModifier = 1,
                    .scoreRandomRange = 0.3F};
    if (HasAny(bit, BitAI::Gambler)) {
        bot.attackBaseModifier = 1.05F;
        bot.hasHealthPercentageModifier -= 0.1F;
        bot.followAllyModifier -= 0.05F;
    }
    if (HasAny(bit, BitAI::Catious)) {
        bot.hasHealthPercentageModifier += 0.15F;
        bot.followAllyModifier += 0.05F;
    }
    if (HasAny(bit, BitAI::Clumsy)) {
        // With the default offset of 10, Clumsy, Accuracy and Dexterity together give 10 + 5 - 4 -
        // 4 = 7.
        bot.locationOffset += 5;
        bot.noAbilityChance = 0.1F;
    }
    if (HasAny(bit, BitAI::Accuracy)) bot.locationOffset -= 4;
    if (HasAny(bit, BitAI::Dexterity)) bot.locationOffset -= 4;
    if (HasAny(bit, BitAI::Alertness)) bot.updateIntervalMin -= 0.25F;
    if (HasAny(bit, BitAI::Penalized)) bot.updateIntervalMax += 0.25F;
    if (HasAny(bit, BitAI::Lazy)) bot.updateIntervalMax += 0.25F;
    if (HasAny(bit, BitAI::Attacker)) {
        // This assignment discards what Gambler and Catious did to the modifier, while the attack
        // bonus adds up: Gambler, Attacker and Bully together reach 1.05 + 0.1 + 0.05 = 1.2.
        bot.followAllyModifier = -0.05F;
        bot.attackBaseModifier += 0.1F;
        bot.hasHealthPercentageModifier -= 0.05F;
    }
    if (HasAny(bit, BitAI::Defender)) bot.defendBaseModifier = 0.05F;
    if (HasAny(bit, BitAI::Soloism)) bot.followAllyModifier = -0.1F;
    if (HasAny(bit, BitAI::Bully)) {
        // Bully comes last, so together with Soloism the result is -0.05 and not -0.1.
        bot.followAllyModifier = -0.05F;
        bot.attackBaseModifier += 0.05F;
    }
    return bot;
}

}  // namespace hb::Quillmoor::Game::AI
