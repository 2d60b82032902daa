/*
 * Sets up one bot with an ally and two enemies, then checks how it rates, targets, moves and
 * scans. Scorers and actions are read from JSON text by name, the way a decision graph would name
 * them, and run against one shared TankContext. The fixture scans once before each test body, so
 * the bot's lists are already filled; a test that changes units and needs fresh lists has to scan
 * again. Expected scores are worked out from the spawn positions, so moving a tank changes numbers
 * throughout. The trait tests need no tanks and run without the fixture, while the listener test
 * drives the destroyed-tank message from several threads.
 */
#include <atomic>
#include <thread>

#include "ai/ai_extensions.h"
#include "ai/ai_utils.h"
#include "ai/tank_destroyed_message.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/utility_ai/selector.h"
#include "tests/ai/bot_host.h"
#include "tests/game/tank_fixture.h"

namespace hb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Parses one element of the kind T from JSON. Reading is strict: the selector test relies on a
// JsonError both for an element of the wrong kind and for a setting that is not known.
template <class T>
std::shared_ptr<T> Read(std::string_view json) {
    // Selector has to be registered before the parse that may name it. This runs on every read, so
    // registering it again must do no harm.
    utility::Element::Register<utility::Selector>();
    return ReadStrict<std::shared_ptr<T>>(Json::Parse(json));
}

/// A bot without noise at the origin. It sees 50 units and attacks within 20; an ally stands 10 away, the enemies 15
/// and 30.
class Bots : public TankFixture {
protected:
    // The members declared below are built before this body runs, so the tanks exist by the first
    // frame. Far is cut to a quarter of its health to make it the weakest enemy and to give the
    // health scorer a fraction of 0.25. The scan comes last and fills the bot's lists.
    Bots() {
        RunFrames(2);
        far->health = far->healthMax / 4;
        Do(R"("ScanForEntities")");
    }

    // Reads a new action object on each call, so two calls share only what the bot and the units
    // hold. An element without settings is a bare JSON string, which is why the quotes stand
    // inside the raw string.
    void Do(std::string_view action) { Read<utility::Action>(action)->Execute(bot); }
    // Builds the JSON for one scorer with a score of 10. The key differs by kind: contextual
    // scorers take "score", option scorers "_score". Element("CanAttack", "\"_not\": true",
    // "score") gives {"CanAttack": {"_not": true, "score": 10}}; with empty settings the comma is
    // dropped too, as the JSON would be malformed otherwise. The doubled braces are literal braces
    // to fmt.
    static std::string Element(std::string_view name, std::string_view settings, std::string_view scoreKey) {
        return fmt::format(R"({{"{}": {{{}{}"{}": 10}}}})", name, settings, settings.empty() ? "" : ", ", scoreKey);
    }

    // Puts a unit that is not a tank into the match. The caller picks a nid that no other unit
    // uses.
    template <class Kind = Interactable>
    static Ref<Kind> Structure(TypeInteractable kind, TypeTeam team, Vec3 at, std::uint8_t nid) {
        const Ref<Kind> unit = SceneObject::Create("Structure")->AddComponent<Kind>();
        unit->object->SetPosition(at);
        unit->type = kind;
        unit->team = team;
        unit->nid = nid;
        unit->health = unit->healthMax = 100;
        unit->active = true;
        // Comes after the fields are set, so whoever walks the list of units finds this one with
        // its type, team and nid in place.
        Interactable::Add(unit);
        return unit;
    }

    Ref<InteractableTank> tank = Spawn(TypeTeam::A, {0, 0, 0});
    Ref<InteractableTank> ally = Spawn(TypeTeam::A, {0, 0, 10});
    Ref<InteractableTank> near = Spawn(TypeTeam::B, {15, 0, 0});
    Ref<InteractableTank> far = Spawn(TypeTeam::B, {30, 0, 0});
    // Declared after the tanks because its initializer reads tank and the tank's spawn point. The
    // base modifier is set to 1 because with 0 the attack-base scorer rates every distance 0.
    AI::TankContext bot{tank, {.attackBaseModifier = 1}, 50, 20, tank->spawnPoint};
};

TEST_F(Bots, ContextualScorersRateTheSituation) {
    // Far is 30 away, inside the sight radius of 50 and outside the attack radius of 20. That is
    // why HasAttackTargetRange rates 10 by default and 0 once it measures by the attack radius.
    bot.SetCurrentAttackTarget(far);
    bot.behaviour.followAllyModifier = -0.5F;
    // With this modifier the health threshold reaches its cap of 1. A tank at full health is then
    // not below it, which rates 0, but equal to it, which rates 10.
    bot.behaviour.hasHealthPercentageModifier = 0.6F;
    bot.behaviour.quitGameChance = 1.1F;
    const std::tuple<const char*, const char*, float> cases[] = {
        {"CanAttack", "", 10},
        {"CanAttack", R"("_not": true)", 0},
        {"FollowAllyBehaviourScorer", "", -5},
        {"HasAbilityReady", R"("_abilityId": "AbilityHeal")", 10},
        {"HasAbilityReady", R"("_abilityId": "AbilityWeb")", 0},
        {"HasAbilityOfCategoryReady", R"("_abilityCategory": "DefensiveImmediate")", 10},
        {"HasAbilityOfCategoryReady", R"("_abilityCategory": "DefensiveLocation")", 0},
        {"HasAllyWithAttackTarget", R"("_not": true)", 10},
        {"HasAttackTarget", "", 10},
        {"HasAttackTargetRange", "", 10},
        {"HasAttackTargetRange", R"("_useSightRadius": false, "_useAttackRadius": true)", 0},
        {"HasAttackTargetRange", R"("_useSightRadius": false, "_useAbilityRadius": true, "_operator": "None")", 0},
        {"HasCurrentInteractableMoveTarget", "", 0},
        {"HasCurrrentAttackTarget", "", 10},
        {"HasEnemies", "", 10},
        {"HasEnemiesInAttackRange", "", 10},
        {"HasEnemyRange", R"("_useSightRadius": false, "_range": 15)", 0},
        {"HasEnemyRange", R"("_useSightRadius": false, "_range": 25, "_operator": "GreaterThan")", 10},
        {"HasHealthPercentage", "", 0},
        {"HasHealthPercentage", R"("_operator": "Equal")", 10},
        {"HasNearestAllyWithHealthPercentage", R"("_operator": "GreaterThan")", 10},
        {"HasRangeToOwnSpawn", "", 10},
        {"HasRangeToOwnSpawn", R"("_useSightRadius": false)", 0},
        {"HasStoppedTrying", "", 0},
        {"IsAbilityActiveNow", R"("_not": true)", 10},
        {"IsActiveAbilityRange", "", 0},
        {"IsCastingAbility", "", 0},
        {"IsTankMoving", "", 0},
        {"IsWinning", "", 10},
        {"NoAbilityBehaviourScorer", "", 0},
        {"QuitGameBehaviourScorer", "", 10},
    };
    for (const auto& [name, settings, expected] : cases) {
        const std::string json = Element(name, settings, "score");
        // An exact comparison works because this bot adds no noise: FollowAllyBehaviourScorer, for
        // one, gives 10 * -0.5 = -5.
        EXPECT_EQ(Read<utility::ContextualScorer>(json)->Score(bot), expected) << json;
    }
}

TEST_F(Bots, OptionScorersRateUnitsAndPoints) {
    // Gives the ally far as its target, which the first case below looks for.
    ally->OnShotTargetNid(far->nid);
    const std::tuple<const char*, const char*, float> unitCases[] = {
        {"AllyAttackTargetInteractableScorer", "", 10},
        {"InteractableDistanceFromOwnBaseScorer", "", 10},
        {"InteractableHasAttackTargetScorer", R"("_not": true)", 10},
        {"InteractableHealthFractionScorer", "", 2.5},
        {"InteractableTypeScorer", R"("_type": "Base")", 0},
        {"NearestInteractableScorer", R"("_multiplier": 0.2)", 4},
    };
    for (const auto& [name, settings, expected] : unitCases) {
        const std::string json = Element(name, settings, "_score");
        EXPECT_NEAR(Read<utility::OptionScorerBase<Ref<Interactable>>>(json)->Score(bot, far), expected, 0.01) << json;
    }

    // A tank serves as the base here. The point tested below is 24 from it, so with the attack
    // radius of 20 the score is 10 - |24 - 20| = 6, and with the sight radius of 50 it would fall
    // below 0 and ends at 0.
    bot.nearestEnemyBase = far;
    const std::tuple<const char*, const char*, float> pointCases[] = {
        {"AttackBaseBehaviourScorer", R"("_useAttackRadius": true)", 6},
        {"AttackBaseBehaviourScorer", "", 0},
        {"DefendBaseBehaviourScorer", "", 0},
        {"LineOfSightToNearestEnemyScorer", "", 0},
        {"NearestEnemyDistanceScorer", "", 1},
        {"NearestPositionScorer", "", 4},
        {"RangeToActiveAbilityScorer", "", 0},
        {"RangeToAllAlliesScorer", "", 10},
        {"RangeToAllEnemiesScorer", R"("_useSightRadius": false, "_range": 20)", 0},
        {"RangeToAnyEnemyScorer", R"("_useSightRadius": false, "_range": 20)", 10},
        {"RangeToEnemyInteractableScorer", R"("_type": "Base")", 0},
        {"RangeToEnemyInteractableScorer", R"("_type": "Tank")", 10},
        {"RangeToNearestEnemyScorer", R"("_operator": "GreaterThan")", 0},
    };
    for (const auto& [name, settings, expected] : pointCases) {
        const std::string json = Element(name, settings, "_score");
        // The point is raised by 1 to show that height does not count. On the ground it is 6 from
        // the bot, and NearestPositionScorer gives 10 - 6 = 4; with the height it would be 6.08
        // away and rate 3.92, outside the tolerance. It is 9 from near and 24 from far, so a range
        // of 20 holds for some enemy but not for all of them.
        EXPECT_NEAR(Read<utility::OptionScorerBase<Vec3>>(json)->Score(bot, {6, 1, 0}), expected, 0.01) << json;
    }
}

/// The fields that traits change, to compare behaviours whole.
std::array<float, 13> Traits(const AI::AIBehaviour& b) {
    // The place in this list is the field number that a failing trait test prints, counted from 0:
    // field 9 is attackBaseModifier. A field added here also needs the array size raised, both
    // here and in that test.
    return {b.hasHealthPercentageModifier,
            b.followAllyModifier,
            b.locationOffset,
            b.noAbilityChance,
            b.updateIntervalMax,
            b.updateIntervalMin,
            b.startTimeDelayMax,
            b.startTimeDelayMin,
            b.stopTryingChance,
            b.attackBaseModifier,
            b.defendBaseModifier,
            b.quitGameChance,
            b.scoreRandomRange};
}

TEST(Essentia, TraitsApplyInTheirOrder) {
    // What Initialize must return for no traits. The fields left out keep their defaults and are
    // compared as well.
    const AI::AIBehaviour plain{.locationOffset = 10,
                                .updateIntervalMax = 1,
                                .updateIntervalMin = 0.5F,
                                .startTimeDelayMax = 1,
                                .startTimeDelayMin = 0.5F,
                                .attackBaseModifier = 1,
                                .scoreRandomRange = 0.3F};
    // Copies plain and changes the copy, so each row below names just the fields its traits alter
    // and also demands that the others stay as they are.
    const auto with = [&plain](auto change) {
        AI::AIBehaviour changed = plain;
        change(changed);
        return changed;
    };
    // The second row holds traits that leave all 13 compared fields alone. The later rows combine
    // traits, so they check how changes to the same behaviour add up and not just single traits.
    const std::pair<BitAI, AI::AIBehaviour> cases[] = {
        {BitAI{}, plain},
        {BitAI::Fearlessness | BitAI::Quitter | BitAI::Developer, plain},
        // The attacker's row overwrites the sum of the gambler's with the same value.
        {BitAI::Gambler | BitAI::Attacker, with([](auto& b) {
             b.attackBaseModifier = 1.15F;
             b.hasHealthPercentageModifier = -0.15F;
             b.followAllyModifier = -0.05F;
         })},
        {BitAI::Catious | BitAI::Soloism, with([](auto& b) {
             b.hasHealthPercentageModifier = 0.15F;
             b.followAllyModifier = -0.1F;
         })},
        {BitAI::Clumsy | BitAI::Accuracy | BitAI::Dexterity, with([](auto& b) {
             b.locationOffset = 7;
             b.noAbilityChance = 0.1F;
         })},
        {BitAI::Alertness | BitAI::Penalized | BitAI::Lazy, with([](auto& b) {
             // The two ends of the interval move independently: the minimum drops from 0.5 to 0.25
             // while the maximum rises from 1 to 1.5.
             b.updateIntervalMin = 0.25F;
             b.updateIntervalMax = 1.5F;
         })},
        {BitAI::Defender | BitAI::Bully, with([](auto& b) {
             b.defendBaseModifier = 0.05F;
             b.followAllyModifier = -0.05F;
             b.attackBaseModifier = 1.05F;
         })},
    };
    const AI::Essentia essentia;
    for (const auto& [bits, expected] : cases) {
        const std::array<float, 13> actual = Traits(essentia.Initialize(bits));
        for (std::size_t field = 0; field < actual.size(); ++field)
            EXPECT_NEAR(actual.at(field), Traits(expected).at(field), 1e-6) << ToText(bits) << ", field " << field;
    }
}

TEST(Essentia, OffsetsLandOnTheGroundWithinTheirRange) {
    // An offset of 0 or less returns the point untouched, its height of 5 included. A positive
    // offset, tested below, puts the point on the ground.
    for (const float offset : {0.0F, -3.0F}) {
        EXPECT_EQ(AI::AIBehaviour{.locationOffset = offset}.GetModifiedPosition({4, 5, 6}), Vec3(4, 5, 6));
    }
    const AI::AIBehaviour clumsy{.locationOffset = 10};
    // The draws are random, but the bounds hold for each of them, so the test does not depend on
    // luck. They apply per axis: a corner draw may land up to about 14.1 away.
    for (int draw = 0; draw < 50; ++draw) {
        const Vec3 moved = clumsy.GetModifiedPosition({4, 5, 6});
        EXPECT_EQ(moved.y, 0);
        EXPECT_LE(std::abs(moved.x - 4), 10);
        EXPECT_LE(std::abs(moved.z - 6), 10);
    }
}

TEST_F(Bots, NoiseFollowsTheScoreRule) {
    bot.SetCurrentAttackTarget(far);
    bot.behaviour.scoreRandomRange = 0.3F;
    const auto scorer = [](std::string_view json) { return Read<utility::ContextualScorer>(json); };
    const auto canAttack = scorer(R"({"CanAttack": {"score": 10}})");
    const auto hasTarget = scorer(R"({"HasCurrrentAttackTarget": {"score": 10}})");
    const auto isWinning = scorer(R"({"IsWinning": {"score": 10, "_not": true}})");
    const auto nearEnemy = Read<utility::OptionScorerBase<Vec3>>(
        R"({"RangeToAnyEnemyScorer": {"_score": 10, "_useSightRadius": false, "_range": 10}})");

    // CanAttack applies the noise twice. With a range of 0.3 one step gives 7 to 13, and two give
    // 10 * 0.7 * 0.7 = 4.9 up to 10 * 1.3 * 1.3 = 16.9.
    std::vector<float> twiceNoisy;
    int passes = 0;
    for (int draw = 0; draw < 200; ++draw) {
        twiceNoisy.push_back(canAttack->Score(bot));
        EXPECT_EQ(hasTarget->Score(bot), 10) << "this one has no noise";
        EXPECT_EQ(isWinning->Score(bot), 0) << "0 stays 0";
        EXPECT_THAT(bot.behaviour.FinalizeScore(10), testing::AllOf(testing::Ge(7), testing::Le(13)));
        // The enemy is 10.5 away, and the squared radius varies between 70 and 130.
        passes += nearEnemy->Score(bot, {4.5F, 0, 0}) > 0 ? 1 : 0;
    }
    EXPECT_GE(std::ranges::min(twiceNoisy), 4.9F);
    EXPECT_LE(std::ranges::max(twiceNoisy), 16.9F);
    // A single step cannot go below 7, so one lower value among the 200 proves the second step.
    EXPECT_LT(std::ranges::min(twiceNoisy), 7) << "the second step widens the first";
    // The squared distance is 10.5 * 10.5 = 110.25, inside the band of 70 to 130. With evenly
    // spread draws about a third pass, some 66 of 200, so the limits leave ample room for chance
    // while still failing if the radius had no noise.
    EXPECT_THAT(passes, testing::AllOf(testing::Gt(10), testing::Lt(190)));

    // A stunned tank cannot attack, so the plain scorer gives 0 and noise cannot lift it. The
    // negated one now passes and carries the same double noise.
    tank->bit = BitInteractable::Stunned;
    EXPECT_EQ(canAttack->Score(bot), 0);
    EXPECT_THAT(scorer(R"({"CanAttack": {"score": 10, "_not": true}})")->Score(bot),
                testing::AllOf(testing::Ge(4.9F), testing::Le(16.9F)));
}

TEST_F(Bots, ThresholdsAndRangesMeasureAsTheyShould) {
    const auto score = [this](std::string_view json) { return Read<utility::ContextualScorer>(json)->Score(bot); };
    // The threshold is half health plus the modifier, at most 1. With 0.15 it is 0.65, so a share
    // of 0.64 passes and 0.66 does not; with 0.6 it stops at 1, and 0.99 still passes.
    const std::tuple<float, float, float> healthCases[] = {{0.15F, 0.64F, 10}, {0.15F, 0.66F, 0}, {0.6F, 0.99F, 10}};
    for (const auto& [modifier, share, expected] : healthCases) {
        bot.behaviour.hasHealthPercentageModifier = modifier;
        tank->health = tank->healthMax * share;
        EXPECT_EQ(score(R"({"HasHealthPercentage": {"score": 10}})"), expected) << modifier << " " << share;
    }

    // Height counts for the attack range only.
    bot.attackRadius = 10;
    // On the ground near is 2 away, in space about 30.07. It therefore passes a range of 3 but
    // fails the attack radius of 10, and far, at 30, does not help either.
    near->object->SetPosition({2, 30, 0});
    EXPECT_EQ(score(R"({"HasEnemiesInAttackRange": {"score": 10}})"), 0);
    EXPECT_EQ(score(R"({"HasEnemyRange": {"score": 10, "_useSightRadius": false, "_range": 3}})"), 10);
    bot.SetCurrentAttackTarget(near);
    EXPECT_EQ(score(R"({"HasAttackTargetRange": {"score": 10, "_useSightRadius": false, "_range": 3}})"), 10);
    near->bit = BitInteractable::Dead;
    EXPECT_EQ(score(R"({"HasAttackTargetRange": {"score": 10}})"), 0);
    EXPECT_EQ(score(R"({"HasCurrrentAttackTarget": {"score": 10}})"), 10) << "dead or not";
}

TEST_F(Bots, BaseScorersPeakAtTheirDistance) {
    bot.nearestEnemyBase = far;
    const auto attack = Read<utility::OptionScorerBase<Vec3>>(
        R"({"AttackBaseBehaviourScorer": {"_score": 10, "_useSightRadius": false, "_range": 20}})");
    const auto defend = Read<utility::OptionScorerBase<Vec3>>(R"({"DefendBaseBehaviourScorer": {"_score": 10}})");
    // The base stands at x = 30.
    for (const auto& [x, expected] : {std::pair{10.0F, 10.0F}, {5, 5}, {15, 5}, {-5, 0}}) {
        // The score falls by 1 for each unit away from the distance of 20. At x = 5 the base is 25
        // away, giving 10 - 5 = 5; at x = -5 it is 35 away, and 10 - 15 is held at 0.
        EXPECT_FLOAT_EQ(attack->Score(bot, {x, 0, 0}), expected) << x;
        EXPECT_EQ(defend->Score(bot, {x, 0, 0}), 0) << "only defenders defend";
    }
    bot.behaviour.attackBaseModifier = 1.15F;
    // The modifier divides the distance of the peak and does not raise its height: 20 / 1.15 is
    // about 17.39, so the full 10 is reached at x = 12.61.
    EXPECT_NEAR(attack->Score(bot, {30 - 20 / 1.15F, 0, 0}), 10, 0.01);
    // With 0 there is no distance to peak at, so even the spot that rated 10 under a modifier of 1
    // must rate 0.
    bot.behaviour.attackBaseModifier = 0;
    EXPECT_EQ(attack->Score(bot, {10, 0, 0}), 0);
}

TEST_F(Bots, MasksDecideWhatATankCanDo) {
    // Can be a target, can move, can attack.
    const std::tuple<BitInteractable, bool, bool, bool> cases[] = {
        {BitInteractable::None, true, true, true},    {BitInteractable::Stealth, false, true, false},
        {BitInteractable::Rooted, true, false, true}, {BitInteractable::Homing, true, true, false},
        {BitInteractable::Fog, false, true, true},    {BitInteractable::Defeated, true, false, false},
    };
    for (const auto& [bits, target, move, attack] : cases) {
        // Assigned, not combined, so no bit from the previous row remains.
        near->bit = bits;
        EXPECT_EQ(!AI::AIExtensions::CannotBeTarget(*near), target) << ToText(bits);
        EXPECT_EQ(!AI::AIExtensions::CannotMove(*near), move) << ToText(bits);
        EXPECT_EQ(!AI::AIExtensions::CannotAttack(*near), attack) << ToText(bits);
    }
    using enum utility::Comparison;
    EXPECT_FALSE(AI::AIUtils::IsOperatorTrue(LessThan, 4, 4));
    EXPECT_TRUE(AI::AIUtils::IsOperatorTrue(LessOrEqual, 4, 4));
    EXPECT_TRUE(AI::AIUtils::IsOperatorTrue(None, 5, 4));
    // A value outside the enum compares as false, whereas None lets the same pair through.
    EXPECT_FALSE(AI::AIUtils::IsOperatorTrue(utility::Comparison{7}, 5, 4));
    const auto& offensive = AI::AIUtils::AbilitiesByCategory.at(AI::AIAbilityCategory::OffensiveTarget);
    // The size and both ends are checked so that a dropped entry or a changed first or last one
    // shows up.
    EXPECT_EQ(offensive.size(), 9U);
    EXPECT_EQ(offensive.front(), AI::AIAbilityType::AbilityChainLightning);
    EXPECT_EQ(offensive.back(), AI::AIAbilityType::AbilityGrabbingHook);
}

TEST_F(Bots, ApproachesStopShortOnTheGroundAndIgnoreSmallChanges) {
    // The goal is 10 away on the ground with its height of 40 ignored, and stopping 3 short leaves
    // (7, 0, 0).
    AI::AIExtensions::MoveTo(bot, {10, 40, 0}, 3);
    EXPECT_THAT(bot.currentMoveTarget, IsAbout(Vec3(7, 0, 0)));
    const Vec3 first = bot.currentMoveTarget;
    // This would give (7.5, 0, 0), only 0.5 from the current goal, so the old order stays.
    AI::AIExtensions::MoveTo(bot, {10.5F, 0, 0}, 3);
    EXPECT_EQ(bot.currentMoveTarget, first) << "half a unit does not renew the order";
    // No frames run in this test, so the bot is still where it was. A goal 2 away lies within the
    // stopping distance of 3, and one at the bot's own position needs no move.
    AI::AIExtensions::MoveTo(bot, bot.position() + Vec3(2, 0, 0), 3);
    AI::AIExtensions::MoveTo(bot, bot.position(), 0);
    EXPECT_EQ(bot.currentMoveTarget, first) << "close enough already";

    tank->bit = BitInteractable::Rooted;
    AI::AIExtensions::MoveTo(bot, {-20, 0, 0}, 0);
    EXPECT_EQ(bot.currentMoveTarget, first);
    // The root must go before the next orders, or they would be refused as this one was.
    tank->bit = {};

    // Emptied so that the checks below see just the lines of the next two orders. These go to the
    // context's own MoveTo, which accepts a height of 1 silently and reports 1.5.
    log.lines.clear();
    bot.MoveTo({-20, 1, 0});
    EXPECT_THAT(log.lines, IsEmpty());
    bot.MoveTo({-20, 1.5F, 0});
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("in the air @ (-20.0, 1.5, 0.0)")));
    EXPECT_EQ(bot.currentMoveTarget.y, 0) << "it still moves";
}

TEST_F(Bots, TargetsAreTheWeakestInRangeAndApproachesStopShort) {
    Do(R"("SetCurrentAttackTarget")");
    EXPECT_EQ(tank->targetNid, near->nid);
    // With a radius of 20 near is the one enemy in reach. At 40 far comes into reach too and wins
    // by its lower health, although it is twice as distant.
    bot.attackRadius = 40;
    Do(R"("SetCurrentAttackTarget")");
    EXPECT_EQ(tank->targetNid, far->nid);

    Do(R"("MoveToAttackTarget")");
    // The stop is measured from the edge of the target, so its radius is taken off along with the
    // 3 units.
    EXPECT_THAT(bot.currentMoveTarget, IsAbout(Vec3(30 - far->radius() - 3, 0, 0)));
    EXPECT_TRUE(tank->agent->HasPath());
    // Both enemies are tanks and score 1, so the order of the list decides, and near was spawned
    // before far.
    Do(R"({"SetBestAttackTarget": {"scorers": [{"InteractableTypeScorer": {"_type": "Tank", "_score": 1}}]}})");
    EXPECT_EQ(tank->targetNid, near->nid) << "the first of equals wins";
}

TEST_F(Bots, ScansSortTheMatchIntoTheBotsLists) {
    constexpr auto Base = TypeInteractable::Base;
    constexpr auto Tower = TypeInteractable::Tower;
    constexpr auto Gate = TypeInteractable::Gate;
    // The farther base is added first on purpose: the list keeps the order of adding, so the
    // nearest base has to be found by distance and cannot simply be the first entry.
    const Ref<Interactable> farBase = Structure(Base, TypeTeam::B, {40, 0, 0}, 100);
    const Ref<Interactable> nearBase = Structure(Base, TypeTeam::B, {5, 0, 0}, 101);
    const Ref<Interactable> ownTower = Structure(Tower, TypeTeam::A, {0, 0, -5}, 102);
    Structure(Tower, TypeTeam::B, {0, 0, 20}, 103)->bit = BitInteractable::Stealth;
    const Ref<InteractableGate> ownGate = Structure<InteractableGate>(Gate, TypeTeam::A, {-5, 0, 0}, 104);
    // The nearest base of all, but dead, so it must show up neither in the list nor as the
    // nearest.
    Structure(Base, TypeTeam::B, {1, 0, 0}, 105)->bit = BitInteractable::Dead;
    ally->bit = BitInteractable::Stealth;
    near->bit = BitInteractable::Stealth;

    // Scanning twice shows that the lists are rebuilt, since appending would leave duplicates.
    for (int scan = 0; scan < 2; ++scan) Do(R"("ScanForEntities")");
    EXPECT_THAT(bot.enemyBases, ElementsAre(farBase, nearBase));
    EXPECT_EQ(bot.nearestEnemyBase, nearBase);
    EXPECT_THAT(bot.enemyTanks, ElementsAre(far));
    EXPECT_THAT(bot.allies, ElementsAre(ally, ownTower, ownGate)) << "a hidden ally is still an ally";
    // The tower and the gate are both 5 away and the allied tank 10, so the tie goes to the one
    // added earlier.
    EXPECT_EQ(bot.nearestAlly, ownTower) << "the first of the nearest";
    EXPECT_EQ(bot.ownGate, ownGate);
    EXPECT_THAT(bot.enemyTowers, IsEmpty());
    EXPECT_EQ(bot.GetCountTowers(TypeTeam::A), 1);
    EXPECT_EQ(bot.GetCountTowers(TypeTeam::B), 1) << "a tower counts even where it cannot be targeted";
    EXPECT_EQ(bot.GetCountTowers(TypeTeam::NONE), 0);

    // A base in range goes before a tank that is nearer.
    near->bit = {};
    near->object->SetPosition({2, 0, 0});
    Do(R"("ScanForEntities")");
    bot.attackRadius = 10;
    Do(R"("SetCurrentAttackTarget")");
    EXPECT_EQ(bot.currentAttackTarget(), nearBase);

    ownGate->bit = BitInteractable::Dead;
    Do(R"("ScanForEntities")");
    EXPECT_EQ(bot.ownGate, ownGate) << "the last one found is kept";
}

TEST_F(Bots, PositionsAreSampledOnAJitteredGrid) {
    Do(R"({"ScanForPositions": {"_useSightRadius": false, "_samplingRadius": 0}})");
    ASSERT_EQ(bot.sampledPositions.size(), 1U);
    // The jitter moves even a single sample, so the test limits its distance and does not expect
    // the bot's exact position.
    EXPECT_LE(AI::GroundDistance(bot.sampledPositions[0], bot.position()), 4 * 1.5F);

    Do(R"({"ScanForPositions": {"_useSightRadius": false}})");
    // Jitter makes the exact points unpredictable, so the test bounds their count, with 64 being 8
    // by 8, and their spread along x.
    EXPECT_THAT(bot.sampledPositions.size(), testing::AllOf(testing::Gt(32U), testing::Le(64U)));
    for (const Vec3& point : bot.sampledPositions) {
        EXPECT_EQ(point.y, 0);
        EXPECT_LE(std::abs(point.x), 15 + 4 + 2);
    }
    // A negative radius must also clear the points of the previous scan.
    Do(R"({"ScanForPositions": {"_useSightRadius": false, "_samplingRadius": -1}})");
    EXPECT_THAT(bot.sampledPositions, IsEmpty());

    bot.SetCurrentAttackTarget(far);
    Do(R"({"MoveToEnemy": {"distanceFromTargetMin": 0, "distanceFromTargetMax": 0}})");
    EXPECT_THAT(bot.currentMoveTarget, IsAbout(far->object->Position()));
}

TEST_F(Bots, MissingThingsAreSurvived) {
    Do(R"({"ScanForPositions": {"_samplingDensity": 0}})");
    EXPECT_THAT(bot.sampledPositions, IsEmpty());
    // Neither action has anything to work with: there are no sampled points to choose from, and
    // the tank has no ready ability in this category, as the first test shows. Both must leave the
    // tank without a path.
    Do(R"("MoveToBestPosition")");
    Do(R"({"UseAbilityOfCategory": {"_abilityCategory": "DefensiveLocation", "_useOwnLocation": true}})");
    EXPECT_FALSE(tank->agent->HasPath());

    // The context listens for this message and drops its nearest enemy at once, with no new scan.
    AI::TankDestroyedMessage::Post(*near);
    EXPECT_FALSE(bot.nearestEnemyTank);
    far->object->Destroy();
    // The frame lets the destruction take effect while the bot still has its old lists. The next
    // action must cope with the lost tank, and the list ends up empty without a scan.
    RunFrames();
    Do(R"("SetMoveTarget")");
    EXPECT_THAT(bot.enemyTanks, IsEmpty());

    // There are no qualifiers, so the selector falls back to its "otherwise" actions and runs them
    // in order until the bot quits.
    Do(R"({"Selector": {"otherwise": ["QuitGameAction", "StopTryingAction"]}})");
    EXPECT_FALSE(bot.hasStoppedTrying) << "nothing runs after the bot has quit";
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Bots, TankDestroyedListenersMayComeAndGoFromSeveralThreadsAndDuringAPost) {
    std::atomic<int> calls = 0;
    const auto count = [&calls](InteractableTank& /*tank*/) { ++calls; };
    // Each thread adds 200 listeners and takes back every other one: none may be lost or left behind.
    std::vector<std::thread> threads;
    std::vector<std::vector<ListenerId>> kept(4);
    for (auto& mine : kept) {
        // Each thread writes only to its own inner vector, and the outer one keeps its size, so
        // the ids need no lock. What is put under strain is Subscribe and Unsubscribe.
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                const ListenerId id = AI::TankDestroyedMessage::Subscribe(count);
                if (i % 2 == 0) {
                    AI::TankDestroyedMessage::Unsubscribe(id);
                } else {
                    mine.push_back(id);
                }
            }
        });
    }
    // All threads must finish before the post, so that the number of listeners is settled and the
    // ids can be read here.
    for (std::thread& thread : threads) thread.join();
    InteractableTank& gone = *near;
    AI::TankDestroyedMessage::Post(gone);
    // Four threads keep 100 of their 200 listeners each.
    EXPECT_EQ(calls, 400);

    // One added while a post runs is called from the next post on.
    calls = 0;
    ListenerId late = 0;
    const ListenerId adder = AI::TankDestroyedMessage::Subscribe([&](InteractableTank& /*tank*/) {
        // The check for 0 keeps the second post from adding another listener; it relies on real
        // ids not being 0.
        if (late == 0) late = AI::TankDestroyedMessage::Subscribe(count);
    });
    AI::TankDestroyedMessage::Post(gone);
    EXPECT_EQ(calls, 400);
    AI::TankDestroyedMessage::Post(gone);
    // The first post made 400 calls without the late listener, the second 400 plus 1 with it.
    EXPECT_EQ(calls, 801);

    // These listeners hold references to local variables, and the message outlives the test, so
    // each must be removed before the function returns.
    for (const auto& mine : kept) {
        for (const ListenerId id : mine) AI::TankDestroyedMessage::Unsubscribe(id);
    }
    AI::TankDestroyedMessage::Unsubscribe(adder);
    AI::TankDestroyedMessage::Unsubscribe(late);
    calls = 0;
    AI::TankDestroyedMessage::Post(gone);
    EXPECT_EQ(calls, 0);
}

TEST_F(Bots, ASelectorRunsTheWinningQualifier) {
    const auto stopsTrying = [this](std::string mode) {
        // The bot is shared by both runs, so a flag left from the first would hide a failure in
        // the second.
        bot.hasStoppedTrying = false;
        // The bot is not casting, so the "all" qualifier counts for nothing despite the 50 from
        // IsWinning. The sums give 1 and 2. HighestScore picks the 2 and runs its action;
        // FirstScore stops at the 1, which has no actions, so the flag stays false.
        Do(R"({"Selector": {"mode": ")" + mode + R"(", "qualifiers": [
            {"all": [{"IsWinning": {"score": 50}}, {"IsCastingAbility": {"score": 50}}]},
            {"sum": [{"IsWinning": {"score": 1}}]},
            {"sum": [{"IsWinning": {"score": 1}}, {"HasEnemies": {"score": 1}}], "actions": ["StopTryingAction"]}]}})");
        return bot.hasStoppedTrying;
    };
    EXPECT_TRUE(stopsTrying("HighestScore"));
    EXPECT_FALSE(stopsTrying("FirstScore"));
    // HasEnemies is a scorer and not an action, so it is refused when read. The next line does the
    // same for a setting that the element does not accept.
    EXPECT_THROW(Do(R"("HasEnemies")"), JsonError);
    EXPECT_THROW(Do(R"({"MoveToGate": {"_distance": 1}})"), JsonError);
}

}  // namespace
}  // namespace hb
