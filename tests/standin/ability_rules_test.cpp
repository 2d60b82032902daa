#include <gmock/gmock.h>

#include "platform/async/clock.h"
#include "platform/io/build_info.h"
#include "platform/io/byte_reader.h"
#include "standin/match/casting.h"
#include "standin/match/effect_rules.h"
#include "standin/state/catalogue.h"

namespace hb::standin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A running match of tanks of these kinds on team A, and one enemy on team B.
class AbilityRules : public testing::Test {
protected:
    // Replaces the world of an earlier call, so Tank and AbilitySlot pointers taken before are
    // dead afterwards. The enemy is seated last, and finding it with back() relies on the tanks
    // keeping the order of the seats.
    void Open(std::initializer_list<uint8_t> kinds) {
        MatchPlan plan{.arena = catalogue.arenas.at(0)};
        for (const uint8_t kind : kinds) plan.seats.push_back({.userId = "a", .team = 1, .tankId = kind});
        plan.seats.push_back({.userId = "b", .team = 2, .tankId = 1});
        world.emplace(rules, plan, 1);
        world->Start();
        world->running = true;
        enemy = &world->tanks.back();
    }

    /// The tank on team A that carries the ability, and its slot.
    std::pair<Tank*, AbilitySlot*> Carrier(uint8_t id) {
        for (Tank& tank : world->tanks) {
            for (AbilitySlot& slot : tank.abilities) {
                // The team matters because the enemy is of kind 1 and may carry the same ability,
                // as it does when the match is opened with kind 1.
                if (slot.stats.id == id && tank.team == 1) return {&tank, &slot};
            }
        }
        return {nullptr, nullptr};
    }

    // Advances in fixed steps until at least the given time has passed, moving the clock before
    // the abilities and the world, so both see the new time. StepAbilities is called for this tank
    // alone.
    void Run(Tank& tank, float seconds) {
        for (float passed = 0; passed < seconds; passed += kFixedStepSeconds) {
            world->now += kFixedStepSeconds;
            StepAbilities(*world, tank);
            world->Step();
        }
    }

    /// The remote calls sent for the ability, by index.
    std::vector<int32_t> Calls(const std::vector<Command>& commands, uint8_t abilityId) const {
        std::vector<int32_t> calls;
        for (const Command& command : commands) {
            if (command.id != CommandId::Call) continue;
            // The payload starts with the call's index, then three bytes that do not matter here,
            // then the ability's id. The reads must keep this order, as each moves the reader on.
            ByteReader reader(command.payload.Bytes());
            const auto index = reader.Read<int32_t>();
            reader.Read<uint8_t>();
            reader.Read<uint16_t>();
            if (reader.Read<uint8_t>() == abilityId) calls.push_back(index);
        }
        return calls;
    }

    // The order of these members matters: the catalogue is loaded from data, the rules from both,
    // and the world is built from the rules and so goes away before them.
    const std::filesystem::path data = std::filesystem::path(BuildInfo::kSourceFolder) / "standin/data";
    const Catalogue catalogue = Catalogue::Load(data);
    const MatchRules rules = MatchRules::Load(data, catalogue);
    std::optional<World> world;
    Tank* enemy = nullptr;
};

TEST_F(AbilityRules, EveryAbilityIsAnsweredAndEndsAsClientsExpect) {
    struct Expected {
        uint8_t id;
        /// A tank that carries it.
        uint8_t kind;
        std::vector<int32_t> calls;
    };
    // Each row is an ability, a tank kind and the calls in order. Ability 46 on kind 1 must send 7
    // at its start and 0 at its end, while a row with a lone 7 sends nothing more.
    const Expected cases[] = {
        {44, 5, {7}},    {50, 1, {7}},     {46, 1, {7, 0}},  {98, 6, {7, 0}}, {34, 6, {7, 3}},
        {45, 5, {7, 3}}, {36, 5, {7, 10}}, {96, 9, {7, 11}}, {49, 1, {7, 4}},
    };
    for (const Expected& each : cases) {
        SCOPED_TRACE(int{each.id});
        Open({each.kind});
        auto [tank, slot] = Carrier(each.id);
        ASSERT_NE(tank, nullptr);
        // The enemy is both the target and at the point aimed at, so abilities that need either
        // find it.
        enemy->position = tank->position + Vec3(6, 0, 6);
        tank->targetNid = enemy->nid;
        // Drops whatever opening the match sent, so that only this cast is compared.
        world->TakeCommands();
        ASSERT_TRUE(UseAbility(*world, *tank, *slot, tank->position + Vec3(6, 0, 6)));
        // The extra 0.2 seconds carry the run past the last step of the ability, whose closing
        // call would otherwise be cut off.
        Run(*tank, slot->stats.casttime + slot->stats.duration + 0.2F);
        EXPECT_EQ(Calls(world->TakeCommands(), each.id), each.calls);
        EXPECT_NE(slot->stage, AbilitySlot::Stage::Active);
    }
}

TEST_F(AbilityRules, DamageBreaksOnlyTheCastsMeantToBeBroken) {
    struct Expected {
        uint8_t id;
        uint8_t kind;
        AbilitySlot::Stage stage;
        std::vector<int32_t> calls;
    };
    // Damage halfway through the cast sends ability 46 back to Ready with call 2, while 98 goes on
    // casting and sends nothing beyond its first call.
    for (const Expected& each :
         {Expected{46, 1, AbilitySlot::Stage::Ready, {7, 2}}, Expected{98, 6, AbilitySlot::Stage::Casting, {7}}}) {
        SCOPED_TRACE(int{each.id});
        Open({each.kind});
        auto [tank, slot] = Carrier(each.id);
        ASSERT_NE(tank, nullptr);
        world->TakeCommands();
        ASSERT_TRUE(UseAbility(*world, *tank, *slot, {}));
        Run(*tank, slot->stats.casttime / 2);
        world->Damage(*tank, 10, *enemy);
        EXPECT_EQ(slot->stage, each.stage);
        EXPECT_EQ(Calls(world->TakeCommands(), each.id), each.calls);
    }
}

TEST_F(AbilityRules, ACloakEndsAndTheTankFiresAgain) {
    Open({1, 9});
    for (const uint8_t id : {42, 35}) {
        auto [tank, slot] = Carrier(id);
        ASSERT_NE(tank, nullptr) << int{id};
        ASSERT_TRUE(UseAbility(*world, *tank, *slot, {}));
        // Checked before any step runs: the cloak must take hold with the use itself.
        EXPECT_TRUE(tank->Has(state::kStealth));
        Run(*tank, slot->stats.duration + 0.2F);
        EXPECT_FALSE(tank->Has(state::kCannotFire)) << int{id};
    }
}

TEST_F(AbilityRules, DamageHealingAndSpeedReachWhomTheyShould) {
    Open({5, 2, 1});
    auto [missileTank, missile] = Carrier(44);
    enemy->position = missileTank->position + Vec3(10, 0, 0);
    const float before = enemy->health;
    ASSERT_TRUE(UseAbility(*world, *missileTank, *missile, {}));
    Run(*missileTank, 1);
    EXPECT_LT(enemy->health, before) << "the missile arrives";

    auto [healer, heal] = Carrier(53);
    // At full health there would be no room to show any healing.
    healer->health = healer->healthMax / 2;
    ASSERT_TRUE(UseAbility(*world, *healer, *heal, {}));
    EXPECT_GT(healer->health, healer->healthMax / 2);

    auto [fast, boost] = Carrier(50);
    ASSERT_TRUE(UseAbility(*world, *fast, *boost, {}));
    EXPECT_NEAR(fast->speedFactor, boost->stats.speed, 0.01F);
    Run(*fast, boost->stats.duration + 0.2F);
    EXPECT_NEAR(fast->speedFactor, 1, 0.01F);
}

TEST_F(AbilityRules, AStingerChainTakesItsFirstLinksAgain) {
    Open({7});
    auto [tank, slot] = Carrier(31);
    for (Tank& other : world->tanks) {
        // This moves the carrier away as well, which is why its own position is set only after the
        // loop. The enemy is then the only tank near it.
        if (&other != enemy) other.position = {200, 0, 200};
    }
    tank->position = {0, 0, 0};
    enemy->position = {10, 0, 0};
    tank->targetNid = enemy->nid;
    ASSERT_TRUE(UseAbility(*world, *tank, *slot, {}));
    // With a single enemy in reach the chain does not stop after one link but lists the same tank
    // twice.
    EXPECT_THAT(slot->targets, ElementsAre(enemy->nid, enemy->nid));
}

TEST_F(AbilityRules, AStasisFieldLeavesIceThatSlowsTheEnemiesOnItUntilItMelts) {
    Open({1});
    auto [tank, slot] = Carrier(49);
    const Vec3 point = tank->position + Vec3(8, 0, 8);
    // Off the centre but still on the field, so the enemy is caught by the stasis and stands on
    // the ice that follows.
    enemy->position = point + Vec3(3, 0, 0);
    ASSERT_TRUE(UseAbility(*world, *tank, *slot, point));
    Run(*tank, slot->stats.duration + 0.2F);
    const SubAbilityStats& ice = rules.subAbilities.at(0);
    EXPECT_FALSE(enemy->Has(state::kStunned));
    EXPECT_NEAR(enemy->speedFactor, ice.speed, 0.01F) << "the stasis is over, and the ice holds it";
    // Runs for the whole length of the ice on top of the time already spent, after which the speed
    // must be back to normal.
    Run(*tank, ice.duration);
    EXPECT_NEAR(enemy->speedFactor, 1, 0.01F);
}

TEST_F(AbilityRules, AMineFieldIsLaidAroundTheTankAndGoesOffNearAnEnemy) {
    Open({5});
    auto [tank, slot] = Carrier(36);
    // Keeps the enemy away while the mines are laid, so that its health is untouched until it is
    // put at the ability's range, where they lie.
    enemy->position = {500, 0, 500};
    ASSERT_TRUE(UseAbility(*world, *tank, *slot, {}));
    const float before = enemy->health;
    enemy->position = tank->position + Vec3(slot->stats.range, 0, 0);
    // Drops the calls made by laying the field; the call 10 found below therefore comes from a
    // mine going off.
    world->TakeCommands();
    Run(*tank, 1);
    EXPECT_THAT(Calls(world->TakeCommands(), 36), Contains(10));
    EXPECT_LT(enemy->health, before);
    // Pins the packed form of one mine, position and angle together, so a change of layout shows
    // up here.
    EXPECT_EQ(PackMine({-3, 0, 5}, 270), 566243323);
}

TEST_F(AbilityRules, AWebPounceLandsJustBehindItsPreyAndInsideTheWeb) {
    Open({7});
    auto [tank, slot] = Carrier(94);
    for (Tank& other : world->tanks) {
        if (&other != enemy && &other != tank) other.position = {200, 0, 200};
    }
    const Vec3 web = tank->position;
    enemy->position = {500, 0, 500};
    ASSERT_TRUE(UseAbility(*world, *tank, *slot, {}));
    const float radius = slot->stats.radius;
    // At yaw 0 the prey's back lies along z, so a landing behind it keeps the prey's x.
    enemy->yaw = 0;
    // The second prey stands half a unit inside the rim. With a radius of 10 that is 9.5 to the
    // east, which leaves about 3.1 behind it before the web ends, and the landing must stay within
    // that.
    for (const float east : {2.0F, radius - 0.5F}) {
        enemy->position = web + Vec3(east, 0, 0);
        // Each round starts from outside the web on the far side, so where the last pounce landed
        // has no influence.
        tank->position = web - Vec3(radius + 10, 0, 0);
        UseSecondary(*world, *tank, *slot);
        EXPECT_LE(Length(Flat(tank->position - web)), radius + 0.01F) << east;
        EXPECT_NEAR(tank->position.x, web.x + east, 0.5F) << "behind it, not beside it";
    }
}

}  // namespace
}  // namespace hb::standin
