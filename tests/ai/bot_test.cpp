#include "platform/navigation/nav_mesh_agent.h"
#include "platform/utility_ai/selector.h"
#include "tests/ai/bot_host.h"
#include "tests/game/tank_fixture.h"

namespace hb {
namespace {

using testing::IsEmpty;

template <class T>
std::shared_ptr<T> Read(std::string_view json) {
    utility::Element::Register<utility::Selector>();
    return ReadStrict<std::shared_ptr<T>>(Json::Parse(json));
}

/// A bot without noise at the origin. It sees 50 units and attacks within 20; an ally stands 10 away, the enemies 15
/// and 30.
class Bots : public TankFixture {
protected:
    Bots() {
        RunFrames(2);
        far->health = far->healthMax / 4;
        Do(R"("ScanForEntities")");
    }

    void Do(std::string_view action) { Read<utility::Action>(action)->Execute(bot); }
    static std::string Element(std::string_view name, std::string_view settings, std::string_view scoreKey) {
        return fmt::format(R"({{"{}": {{{}{}"{}": 10}}}})", name, settings, settings.empty() ? "" : ", ", scoreKey);
    }

    Ref<InteractableTank> tank = Spawn(TypeTeam::A, {0, 0, 0});
    Ref<InteractableTank> ally = Spawn(TypeTeam::A, {0, 0, 10});
    Ref<InteractableTank> near = Spawn(TypeTeam::B, {15, 0, 0});
    Ref<InteractableTank> far = Spawn(TypeTeam::B, {30, 0, 0});
    AI::TankContext bot{tank, {.attackBaseModifier = 1}, 50, 20, tank->spawnPoint};
};

TEST_F(Bots, ContextualScorersRateTheSituation) {
    bot.SetCurrentAttackTarget(far);
    bot.behaviour.followAllyModifier = -0.5F;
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
        EXPECT_EQ(Read<utility::ContextualScorer>(json)->Score(bot), expected) << json;
    }
}

TEST_F(Bots, OptionScorersRateUnitsAndPoints) {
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
        EXPECT_NEAR(Read<utility::OptionScorerBase<Vec3>>(json)->Score(bot, {6, 1, 0}), expected, 0.01) << json;
    }
}

TEST_F(Bots, TraitsApplyInTheirOrder) {
    const AI::Essentia essentia;
    const AI::AIBehaviour reckless = essentia.Initialize(BitAI::Gambler | BitAI::Attacker);
    EXPECT_FLOAT_EQ(reckless.attackBaseModifier, 1.15F);
    EXPECT_FLOAT_EQ(reckless.hasHealthPercentageModifier, -0.15F);
    EXPECT_FLOAT_EQ(reckless.followAllyModifier, -0.05F);
    EXPECT_EQ(essentia.Initialize(BitAI::Clumsy | BitAI::Accuracy | BitAI::Dexterity).locationOffset, 7);
    EXPECT_EQ(reckless.FinalizeScore(0), 0);
    EXPECT_THAT(reckless.FinalizeScore(-10), testing::AllOf(testing::Ge(-13), testing::Le(-7), testing::Ne(-10)));
}

TEST_F(Bots, TargetsAreTheWeakestInRangeAndApproachesStopShort) {
    Do(R"("SetCurrentAttackTarget")");
    EXPECT_EQ(tank->targetNid, near->nid);
    bot.attackRadius = 40;
    Do(R"("SetCurrentAttackTarget")");
    EXPECT_EQ(tank->targetNid, far->nid);

    Do(R"("MoveToAttackTarget")");
    EXPECT_THAT(bot.currentMoveTarget, IsAbout(Vec3(30 - far->radius() - 3, 0, 0)));
    EXPECT_TRUE(tank->agent->HasPath());
    Do(R"({"SetBestAttackTarget": {"scorers": [{"InteractableTypeScorer": {"_type": "Tank", "_score": 1}}]}})");
    EXPECT_EQ(tank->targetNid, near->nid) << "the first of equals wins";
}

TEST_F(Bots, MissingThingsAreSurvived) {
    Do(R"({"ScanForPositions": {"_samplingDensity": 0}})");
    EXPECT_THAT(bot.sampledPositions, IsEmpty());
    Do(R"("MoveToBestPosition")");
    Do(R"({"UseAbilityOfCategory": {"_abilityCategory": "DefensiveLocation", "_useOwnLocation": true}})");
    EXPECT_FALSE(tank->agent->HasPath());

    AI::TankDestroyedMessage::Post(*near);
    EXPECT_FALSE(bot.nearestEnemyTank);
    far->object->Destroy();
    RunFrames();
    Do(R"("SetMoveTarget")");
    EXPECT_THAT(bot.enemyTanks, IsEmpty());

    Do(R"({"Selector": {"otherwise": ["QuitGameAction", "StopTryingAction"]}})");
    EXPECT_FALSE(bot.hasStoppedTrying) << "nothing runs after the bot has quit";
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Bots, ASelectorRunsTheWinningQualifier) {
    const auto stopsTrying = [this](std::string mode) {
        bot.hasStoppedTrying = false;
        Do(R"({"Selector": {"mode": ")" + mode + R"(", "qualifiers": [
            {"all": [{"IsWinning": {"score": 50}}, {"IsCastingAbility": {"score": 50}}]},
            {"sum": [{"IsWinning": {"score": 1}}]},
            {"sum": [{"IsWinning": {"score": 1}}, {"HasEnemies": {"score": 1}}], "actions": ["StopTryingAction"]}]}})");
        return bot.hasStoppedTrying;
    };
    EXPECT_TRUE(stopsTrying("HighestScore"));
    EXPECT_FALSE(stopsTrying("FirstScore"));
    EXPECT_THROW(Do(R"("HasEnemies")"), JsonError);
    EXPECT_THROW(Do(R"({"MoveToGate": {"_distance": 1}})"), JsonError);
}

}  // namespace
}  // namespace hb
