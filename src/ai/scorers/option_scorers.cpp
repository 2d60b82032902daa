/*
 * Rates the units or points that a decision has to choose between. Score first asks CanScore, then
 * passes RawScore through the behaviour's FinalizeScore, so an option that cannot be scored gets a
 * plain 0 without noise. Several raw scores share a shape: Faded falls with distance, Peaked
 * favours a preferred distance, and ScoreIfInRange gives all or nothing. Settings are mixed in
 * through With, and the bot's knowledge comes from its TankContext.
 */
#include "ai/scorers/scorer_settings.h"
#include "ai/scorers/scorers.h"

namespace hb::Quillmoor::Game::AI {
namespace {

/// Adds the behaviour's noise to the raw score of an option.
template <class Option>
struct OptionScorer : utility::OptionScorerBase<Option> {
    float _score = 0;

    float Score(utility::Context& context, const Option& option) const override {
        const TankContext& bot = TankContext::From(context);
        // RawScore runs only for options that pass CanScore, so it may rely on that check, for
        // instance to dereference a unit.
        return CanScore(option) ? bot.behaviour.FinalizeScore(RawScore(bot, option)) : 0;
    }
    virtual bool CanScore(const Option& /*option*/) const { return true; }
    virtual float RawScore(const TankContext& bot, const Option& option) const = 0;
    void Describe(Bindings& bind) override { HB_FIELDS(bind, _score); }
};

using Unit = Ref<Interactable>;

struct UnitScorer : OptionScorer<Unit> {
    bool CanScore(const Unit& option) const override { return option != nullptr; }
};

using PointScorer = OptionScorer<Vec3>;

struct Falloff {
    float _multiplier = 1;

    /// The score less the weighted distance, and never below 0.
    float Faded(float score, Vec3 a, Vec3 b) const {
        // With a score of 10 and a multiplier of 0.5, a distance of 12 leaves 10 - 6 = 4, and from
        // 20 on the result stays 0.
        return std::max(0.0F, score - GroundDistance(a, b) * _multiplier);
    }
    void DescribeSettings(Bindings& bind) { HB_FIELDS(bind, _multiplier); }
};

struct KindFilter {
    TypeInteractable _type{};

    void DescribeSettings(Bindings& bind) { HB_FIELDS(bind, _type); }
};

/// A preferred distance. Here, unlike in a `RangeTest`, the attack radius comes first.
struct PreferredDistance : Falloff {
    bool _useAttackRadius = false;
    bool _useSightRadius = true;
    float _range = 20;

    /// The whole score where the weighted distance equals the radius, and a point less for each unit off it.
    float Peaked(const TankContext& bot, float score, float distance, float modifier) const {
        const float radius = _useAttackRadius ? bot.attackRadius : (_useSightRadius ? bot.sightRadius : _range);
        // With a score of 30, a radius of 20 and a multiplier of 1, a distance of 15 gives 30 - 5
        // = 25. A modifier of 1.05 turns 15 into 15.75 and gives 25.75, so it moves the peak in to
        // about 19. A modifier of 0 switches the scorer off; without that case each point would
        // get the same 30 - 20 = 10.
        return modifier == 0 ? 0 : std::max(0.0F, score - std::abs(distance * _multiplier * modifier - radius));
    }
    void DescribeSettings(Bindings& bind) { HB_FIELDS(bind, _useAttackRadius, _useSightRadius, _range, _multiplier); }
};

// Of tanks and structures.

struct AllyAttackTargetInteractableScorer : With<UnitScorer, Invertible> {
    float RawScore(const TankContext& bot, const Unit& option) const override {
        const auto aimsAtOption = [&option](const Unit& ally) {
            const Unit* target = AIExtensions::TargetSlotOf(*ally);
            return target != nullptr && *target == option;
        };
        // Without allies the result is 0 even with _not set; otherwise the inverted scorer would
        // give every unit the whole score.
        return bot.allies.empty() ? 0 : ScoreIf(std::ranges::any_of(bot.allies, aimsAtOption), _score);
    }
};

struct InteractableDistanceFromOwnBaseScorer : With<UnitScorer, Falloff> {
    float RawScore(const TankContext& bot, const Unit& option) const override {
        if (!bot.ownSpawn) return 0;
        // The score grows with the distance and stops at _score: with a multiplier of 0.2 and a
        // _score of 10, 30 units give 6 and 60 give 10.
        return std::min(_score, Distance(bot.ownSpawn->Position(), option->object->Position()) * _multiplier);
    }
};

struct InteractableHasAttackTargetScorer : With<UnitScorer, Invertible> {
    // This replaces the base's null check, so it has to repeat it. A unit without a target slot
    // gets 0 even with _not set, and RawScore can dereference the slot.
    bool CanScore(const Unit& option) const override {
        return option && AIExtensions::TargetSlotOf(*option) != nullptr;
    }
    float RawScore(const TankContext& /*bot*/, const Unit& option) const override {
        return ScoreIf(*AIExtensions::TargetSlotOf(*option) != nullptr, _score);
    }
};

struct InteractableHealthFractionScorer : UnitScorer {
    float RawScore(const TankContext& /*bot*/, const Unit& option) const override {
        return option->HealthShare() * _score;
    }
};

struct InteractableTypeScorer : With<With<UnitScorer, Invertible>, KindFilter> {
    float RawScore(const TankContext& /*bot*/, const Unit& option) const override {
        return ScoreIf(AIExtensions::GetIsInteractableType(*option, _type), _score);
    }
};

struct NearestInteractableScorer : With<UnitScorer, Falloff> {
    float RawScore(const TankContext& bot, const Unit& option) const override {
        return Faded(_score, bot.position(), option->object->Position());
    }
};

// Of points.

struct AttackBaseBehaviourScorer : With<PointScorer, PreferredDistance> {
    float RawScore(const TankContext& bot, const Vec3& option) const override {
        if (!bot.nearestEnemyBase) return 0;
        // The distance runs from the candidate point to the base, not from where the bot stands
        // now.
        const float distance = GroundDistance(option, bot.nearestEnemyBase->object->Position());
        return Peaked(bot, _score, distance, bot.behaviour.attackBaseModifier);
    }
};

struct DefendBaseBehaviourScorer : With<PointScorer, PreferredDistance> {
    float RawScore(const TankContext& bot, const Vec3& option) const override {
        if (!bot.ownSpawn) return 0;
        // Peaked gives 0 for a defendBaseModifier of 0, so only bots with another value there get
        // points, such as the 0.05 of a Defender.
        return Peaked(bot, _score, GroundDistance(option, bot.ownSpawn->Position()), bot.behaviour.defendBaseModifier);
    }
};

// Tells whether the enemy would be seen from the given point, which need not be where the bot
// stands. The null check serves LineOfSightToNearestEnemyScorer, whose enemy may be empty.
bool Sees(const TankContext& bot, Vec3 from, const Unit& enemy) {
    return enemy && AIExtensions::HasVisionTo(from, enemy->object->Position(), bot.sightRadius, bot.visionMask);
}

struct LineOfSightToAnyEnemyScorer : PointScorer {
    float RawScore(const TankContext& bot, const Vec3& option) const override {
        return std::ranges::any_of(bot.enemyTanks, [&](const Unit& enemy) { return Sees(bot, option, enemy); }) ? _score
                                                                                                                : 0;
    }
};

struct LineOfSightToNearestEnemyScorer : PointScorer {
    float RawScore(const TankContext& bot, const Vec3& option) const override {
        return Sees(bot, option, bot.nearestEnemyTank) ? _score : 0;
    }
};

/// It accepts the radius settings, but they do not enter its score.
struct NearestEnemyDistanceScorer : With<PointScorer, PreferredDistance> {
    // The inherited defaults are true for sight and false for attack, so the swap reverses them.
    NearestEnemyDistanceScorer() { std::swap(_useAttackRadius, _useSightRadius); }
    float RawScore(const TankContext& bot, const Vec3& option) const override {
        return bot.nearestEnemyTank ? Faded(_score, option, bot.nearestEnemyTank->object->Position()) : 0;
    }
};

struct NearestPositionScorer : With<PointScorer, Falloff> {
    float RawScore(const TankContext& bot, const Vec3& option) const override {
        return Faded(_score, bot.position(), option);
    }
};

struct RangeToActiveAbilityScorer : With<PointScorer, AbilityRangeTest> {
    // HoldsFor puts the sight radius first, and that is on by default, so without the swap the
    // ability's radius would not count unless the settings changed both switches.
    RangeToActiveAbilityScorer() { std::swap(_useAbilityRadius, _useSightRadius); }
    float RawScore(const TankContext& bot, const Vec3& /*option*/) const override {
        return HoldsForActiveAbility(bot) ? _score : 0;
    }
};

/// Tests a point's distance to some units against a radius that is itself noisy.
struct PositionRangeScorerBase : With<PointScorer, RangeTest> {
    enum class Need : std::uint8_t { Any, All };

    // The noise goes on the squared radius, 1225 for 35, because IsTrue compares squares.
    float GetRangeSqr(const TankContext& bot) const { return bot.behaviour.FinalizeScore(Radius(bot) * Radius(bot)); }

    float ScoreIfInRange(const TankContext& bot, Vec3 option, std::span<const Unit> units, Need need) const {
        // all_of holds for an empty list, so without this line Need::All would give the whole
        // score when there are no units to measure.
        if (units.empty()) return 0;
        // The range is drawn once per call, so that all units tested for one option meet the same
        // radius.
        const float sqrRange = GetRangeSqr(bot);
        const auto passes = [&](const Unit& unit) {
            return IsTrue(GroundSqrDistance(option, unit->object->Position()), sqrRange);
        };
        const bool holds = need == Need::All ? std::ranges::all_of(units, passes) : std::ranges::any_of(units, passes);
        return holds ? _score : 0;
    }
};

template <Interactables TankContext::* List, PositionRangeScorerBase::Need Needed>
struct RangeToList : PositionRangeScorerBase {
    float RawScore(const TankContext& bot, const Vec3& option) const override {
        return ScoreIfInRange(bot, option, bot.*List, Needed);
    }
};

using enum PositionRangeScorerBase::Need;
struct RangeToAllAlliesScorer : RangeToList<&TankContext::allies, All> {};
struct RangeToAllEnemiesScorer : RangeToList<&TankContext::enemyTanks, All> {};
struct RangeToAnyAllyScorer : RangeToList<&TankContext::allies, Any> {};
struct RangeToAnyEnemyScorer : RangeToList<&TankContext::enemyTanks, Any> {};

/// It looks among the enemy tanks only, whatever `_type` is.
struct RangeToEnemyInteractableScorer : With<PositionRangeScorerBase, KindFilter> {
    float RawScore(const TankContext& bot, const Vec3& option) const override {
        // This is a copy, since the filter must not remove enemies from the list that other
        // scorers read.
        Interactables enemies = bot.enemyTanks;
        std::erase_if(enemies,
                      [this](const Unit& enemy) { return !AIExtensions::GetIsInteractableType(*enemy, _type); });
        return ScoreIfInRange(bot, option, enemies, Any);
    }
};

struct RangeToNearestEnemyScorer : PositionRangeScorerBase {
    float RawScore(const TankContext& bot, const Vec3& option) const override {
        // The one-element span views the context's own Ref without a copy. The check is needed
        // because ScoreIfInRange dereferences each unit.
        return bot.nearestEnemyTank ? ScoreIfInRange(bot, option, {&bot.nearestEnemyTank, 1}, Any) : 0;
    }
};

}  // namespace

void RegisterOptionScorers() {
    utility::Element::Register<AllyAttackTargetInteractableScorer, InteractableDistanceFromOwnBaseScorer,
                               InteractableHasAttackTargetScorer, InteractableHealthFractionScorer,
                               InteractableTypeScorer, NearestInteractableScorer, AttackBaseBehaviourScorer,
                               DefendBaseBehaviourScorer, LineOfSightToAnyEnemyScorer, LineOfSightToNearestEnemyScorer,
                               NearestEnemyDistanceScorer, NearestPositionScorer, RangeToActiveAbilityScorer,
                               RangeToAllAlliesScorer, RangeToAllEnemiesScorer, RangeToAnyAllyScorer,
                               RangeToAnyEnemyScorer, RangeToEnemyInteractableScorer, RangeToNearestEnemyScorer>();
}

}  // namespace hb::Quillmoor::Game::AI
