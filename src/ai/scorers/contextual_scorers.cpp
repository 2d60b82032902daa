/*
 * Scores a bot's present situation: its own state, targets, allies, abilities and temperament. A
 * typical scorer answers a yes-or-no question in Holds, RawScore turns the answer into the score
 * or 0, and Score passes that through the behaviour's FinalizeScore. The scorers hold settings
 * only; the facts about the bot come from its TankContext. RegisterContextualScorers hands them to
 * the framework.
 */
#include "ai/scorers/scorer_settings.h"
#include "ai/scorers/scorers.h"
#include "game/match/game_manager.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh_agent.h"

namespace hb::Quillmoor::Game::AI {
namespace {

/// Adds the behaviour's noise to a raw score.
struct NoisyScorer : utility::ContextualScorer {
    float Score(utility::Context& context) const override {
        const TankContext& bot = TankContext::From(context);
        return bot.behaviour.FinalizeScore(RawScore(bot));
    }
    virtual float RawScore(const TankContext& bot) const = 0;
};

/// Gives its score when a test holds.
struct Test : NoisyScorer {
    // A failed test gives a raw 0, which still goes through FinalizeScore like a success.
    float RawScore(const TankContext& bot) const override { return Holds(bot) ? score : 0; }
    virtual bool Holds(const TankContext& bot) const = 0;
};

struct InvertibleTest : With<Test, Invertible> {
    float RawScore(const TankContext& bot) const override { return ScoreIf(Holds(bot), score); }
};

struct AbilityChoice {
    AIAbilityType _abilityId = AIAbilityType::None;

    void DescribeSettings(Bindings& bind) { HB_FIELDS(bind, _abilityId); }
};

struct HealthTest {
    utility::Comparison _operator = utility::Comparison::LessThan;
    float _percentage = 0.5F;

    void DescribeSettings(Bindings& bind) { HB_FIELDS(bind, _operator, _percentage); }
};

// The bot's own state.

struct CanAttack : InvertibleTest {
    bool Holds(const TankContext& bot) const override { return !AIExtensions::CannotAttack(*bot.tank); }
    /// This one gets the noise twice.
    float RawScore(const TankContext& bot) const override {
        return bot.behaviour.FinalizeScore(InvertibleTest::RawScore(bot));
    }
};

struct HasHealthPercentage : With<Test, HealthTest> {
    bool Holds(const TankContext& bot) const override {
        // The modifier shifts the threshold, not the bot's health: Gambler lowers the default 0.5
        // to 0.4, and Catious raises it to 0.65. Clamping keeps it a valid share, so 0.95 + 0.15
        // becomes 1.
        const float threshold = Clamp01(_percentage + bot.behaviour.hasHealthPercentageModifier);
        return AIUtils::IsOperatorTrue(_operator, bot.tank->HealthShare(), threshold);
    }
};

struct HasRangeToOwnSpawn : With<Test, RangeTest> {
    bool Holds(const TankContext& bot) const override {
        return RangeTest::Holds(bot.position(), bot.ownSpawn->Position(), Radius(bot));
    }
};

struct HasStoppedTrying : InvertibleTest {
    bool Holds(const TankContext& bot) const override { return bot.hasStoppedTrying; }
};

struct IsTankMoving : InvertibleTest {
    bool Holds(const TankContext& bot) const override {
        // A path alone is not enough, as a tank may have one and stand still. The squared length
        // will do, since a comparison with 0 needs no root.
        return bot.tank->agent->HasPath() && SqrLength(bot.tank->agent->Velocity()) > 0;
    }
};

struct IsGamePreparing : InvertibleTest {
    bool Holds(const TankContext& /*bot*/) const override {
        return HasAny(GameManager::Instance->bitGame, BitGame::Waiting);
    }
};

/// Every bot believes that it is.
struct IsWinning : InvertibleTest {
    bool Holds(const TankContext& /*bot*/) const override { return true; }
};

// Targets and enemies.

struct HasAttackTarget : InvertibleTest {
    bool Holds(const TankContext& bot) const override { return Extensions::IsAlive(bot.currentAttackTarget()); }
};

struct HasAttackTargetRange : With<Test, AbilityRangeTest> {
    bool Holds(const TankContext& bot) const override {
        const Ref<Interactable> target = bot.currentAttackTarget();
        // IsAlive comes first, so the position is read only from a living target. The ability's
        // radius counts only when _useSightRadius and _useAttackRadius are off and
        // _useAbilityRadius is on; by default the sight radius decides.
        return Extensions::IsAlive(target) &&
               HoldsFor(bot, target->object->Position(), AIUtils::GetAbility(_abilityId));
    }
};

/// Alive or not, and without noise.
struct HasCurrrentAttackTarget : utility::ContextualScorer {
    float Score(utility::Context& context) const override {
        return TankContext::From(context).currentAttackTarget() ? score : 0;
    }
};

struct HasCurrentInteractableMoveTarget : utility::ContextualScorer {
    float Score(utility::Context& context) const override {
        return TankContext::From(context).currentInteractableMoveTarget ? score : 0;
    }
};

struct HasEnemies : InvertibleTest {
    bool Holds(const TankContext& bot) const override { return !bot.enemyTanks.empty(); }
};

/// Unlike the other range tests, this one counts height.
struct HasEnemiesInAttackRange : InvertibleTest {
    bool Holds(const TankContext& bot) const override {
        return std::ranges::any_of(bot.enemyTanks, [&](const auto& enemy) {
            // Squares are compared to avoid a root. With an attack radius of 10, an enemy 8 away
            // on the ground and 7 higher gives 64 + 49 = 113, more than 100, and is out of range.
            return SqrLength(enemy->object->Position() - bot.position()) < bot.attackRadius * bot.attackRadius;
        });
    }
};

struct HasEnemyRange : With<Test, RangeTest> {
    bool Holds(const TankContext& bot) const override {
        // One matching enemy is enough, also with an operator that asks for more than the radius:
        // it then means that some enemy is far, not that all are. Without enemies the test fails.
        return std::ranges::any_of(bot.enemyTanks, [&](const auto& enemy) {
            return RangeTest::Holds(bot.position(), enemy->object->Position(), Radius(bot));
        });
    }
};

// Allies.

struct HasAllyWithAttackTarget : InvertibleTest {
    bool Holds(const TankContext& bot) const override {
        return std::ranges::any_of(bot.allies, [](const auto& ally) {
            // The allies include structures, and a unit without a target slot yields a null
            // pointer; a slot can also exist and be empty.
            const Ref<Interactable>* target = AIExtensions::TargetSlotOf(*ally);
            return target != nullptr && Extensions::IsAlive(*target);
        });
    }
};

struct HasNearestAllyWithHealthPercentage : With<Test, HealthTest> {
    bool Holds(const TankContext& bot) const override {
        // Without a living nearest ally the test fails whatever the operator. Unlike
        // HasHealthPercentage, it takes _percentage as it is, without the behaviour's modifier.
        return Extensions::IsAlive(bot.nearestAlly) &&
               AIUtils::IsOperatorTrue(_operator, bot.nearestAlly->HealthShare(), _percentage);
    }
};

// Abilities.

struct HasAbilityOfCategoryReady : InvertibleTest {
    AIAbilityCategory _abilityCategory{};

    bool Holds(const TankContext& bot) const override { return bot.FirstReadyAbility(_abilityCategory) != nullptr; }
    void Describe(Bindings& bind) override {
        InvertibleTest::Describe(bind);
        HB_FIELDS(bind, _abilityCategory);
    }
};

struct HasAbilityReady : With<InvertibleTest, AbilityChoice> {
    bool Holds(const TankContext& bot) const override { return bot.HasAbilityReady(_abilityId); }
};

struct IsAbilityActiveNow : With<InvertibleTest, AbilityChoice> {
    bool Holds(const TankContext& bot) const override {
        return AIExtensions::GetAlliedActiveAbility(bot, _abilityId) != nullptr;
    }
};

struct IsActiveAbilityRange : With<Test, AbilityRangeTest> {
    bool Holds(const TankContext& bot) const override { return HoldsForActiveAbility(bot); }
};

struct IsCastingAbility : InvertibleTest {
    bool Holds(const TankContext& bot) const override { return bot.IsCastingAbility(); }
};

// Personality.

struct FollowAllyBehaviourScorer : NoisyScorer {
    // The product may be negative: a modifier of -0.1 and a score of 20 give -2 before the noise.
    float RawScore(const TankContext& bot) const override { return bot.behaviour.followAllyModifier * score; }
};

template <float AIBehaviour::* Chance>
struct Whim : Test {
    // The roll is made anew at each scoring, so the same bot may answer differently from one
    // decision to the next. The strict comparison keeps a chance of 0 from holding even on a roll
    // of 0.
    bool Holds(const TankContext& bot) const override { return Random::Value() < bot.behaviour.*Chance; }
};

// Deriving instead of aliasing gives each whim a type name of its own for the registration.
struct NoAbilityBehaviourScorer : Whim<&AIBehaviour::noAbilityChance> {};
struct QuitGameBehaviourScorer : Whim<&AIBehaviour::quitGameChance> {};
struct StopTryingBehaviourScorer : Whim<&AIBehaviour::stopTryingChance> {};

}  // namespace

void RegisterContextualScorers() {
    // The scorers sit in an unnamed namespace, so other files cannot name their types; a new
    // scorer has to be added to this list too.
    utility::Element::Register<
        CanAttack, FollowAllyBehaviourScorer, HasAbilityOfCategoryReady, HasAbilityReady, HasAllyWithAttackTarget,
        HasAttackTarget, HasAttackTargetRange, HasCurrentInteractableMoveTarget, HasCurrrentAttackTarget, HasEnemies,
        HasEnemiesInAttackRange, HasEnemyRange, HasHealthPercentage, HasNearestAllyWithHealthPercentage,
        HasRangeToOwnSpawn, HasStoppedTrying, IsAbilityActiveNow, IsActiveAbilityRange, IsCastingAbility,
        IsGamePreparing, IsTankMoving, IsWinning, NoAbilityBehaviourScorer, QuitGameBehaviourScorer,
        StopTryingBehaviourScorer>();
}

}  // namespace hb::Quillmoor::Game::AI
