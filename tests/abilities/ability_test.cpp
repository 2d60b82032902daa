/*
 * Tests abilities through a probe that records which hooks ran, and also covers the object pool,
 * the registry and the tier arithmetic. Load() writes a table row and spawns a tank that carries
 * the probe. Tests then use the probe by RPC or ActionUse(), let time pass with RunFor(), in
 * milliseconds, or RunFrames(), and compare hooks, state and remaining times. The AbilityTiers
 * tests need no tank, as they pass a row straight to static functions.
 */
#include "abilities/framework/ability.h"

#include "abilities/framework/object_pool.h"
#include "core/tables/tables.h"
#include "game/match/game_manager.h"
#include "net/rpc/assembler.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "tests/game/tank_fixture.h"

namespace hb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Records its hooks.
class Probe : public Ability {
public:
    // Must be set before OnLoad() runs, so Load() fills it in while the tank is being spawned.
    AbilityFlags flagsToAdd = AbilityFlags::None;
    bool failsEachFrame = false;
    std::vector<std::string> hooks;

private:
    void OnLoad() override { AddFlags(flagsToAdd); }
    void OnCasting() override { hooks.emplace_back("casting"); }
    void OnCastingCancelled(AbilityCancellationReason /*reason*/) override { hooks.emplace_back("cancelled"); }
    void On() override { hooks.emplace_back("on"); }
    void OnLocation(Vec3 /*location*/) override { hooks.emplace_back("location"); }
    // A target that could not be found arrives as null and is recorded as "nobody".
    void OnTarget(Interactable* target) override { hooks.emplace_back(target != nullptr ? "target" : "nobody"); }
    void Off() override { hooks.emplace_back("off"); }
    void OnActiveUpdate() override {
        if (failsEachFrame) throw std::runtime_error("broken ability");
    }
};

class AbilityTest : public TankFixture {
protected:
    // The table row, the probe and the payload of the Activate message share this id, so that they
    // all mean the same ability.
    static constexpr std::uint8_t kReplacedId = 46;

    /// Spawns a tank with a probe, of this row, in place of one of its abilities.
    Ref<Probe> Load(DataAbility row, AbilityFlags flags = AbilityFlags::None) {
        row.id = kReplacedId;
        // Written before the spawn, so that the probe finds its row when it loads.
        AbilityRow(kReplacedId) = row;
        Ref<Probe> probe;
        tank = Spawn(Record(TypeTeam::A, {-20, 0, 0}), [&](SceneObject& object) {
            // The tank's own ability is switched off so that the probe takes its place.
            object.Find("Abilities/Homing")->SetActive(false);
            probe = object.AddComponent<Probe>();
            probe->id = kReplacedId;
            probe->flagsToAdd = flags;
        });
        return probe;
    }

    // The tank of the latest Load(); an earlier probe still reaches its own through its `tank`
    // member.
    Ref<InteractableTank> tank;
};

TEST_F(AbilityTest, FollowsTheServerThroughCastActivationAndCooldown) {
    const Ref<Probe> probe = Load({.casttime = 1, .duration = 2, .cooldown = 3}, AbilityFlags::DisablesNav);
    // The first use is cancelled and the second casts anew, which gives "casting", "cancelled",
    // "casting" in the hooks.
    probe->RPCMulticastActionUse({}, 0);
    probe->CancelCasting(2);
    probe->RPCMulticastActionUse({}, 0);
    // Longer than the cast time of 1 second, yet the state must not move on by itself.
    RunFor(1500);
    EXPECT_EQ(probe->State(), AbilityState::Casting) << "only the server ends a cast";

    Assembler::OnRPC({.methodIndex = Bits(RpcMethod::Activate), .nid = tank->nid, .methodPayload = {kReplacedId}});
    // 1.5 of the 2 active seconds pass, so 0.5 remains, and navigation is off during that time.
    RunFor(1500);
    EXPECT_NEAR(probe->RemainingActivationTime(), 0.5f, 0.01f);
    EXPECT_FALSE(tank->agent->IsEnabled());
    // The first 0.5 seconds end the activation and the other 1 second comes off the cooldown of 3,
    // which leaves 2.
    RunFor(1500);
    EXPECT_NEAR(probe->RemainingCooldown(), 2, 0.03f);
    EXPECT_TRUE(tank->agent->IsEnabled());
    // A use during the cooldown must do nothing: the hooks at the end show no third "casting".
    probe->RPCMulticastActionUse({}, 0);
    RunFor(2100);
    EXPECT_TRUE(probe->IsUsable());
    EXPECT_THAT(probe->hooks, ElementsAre("casting", "cancelled", "casting", "on", "off"));
}

TEST_F(AbilityTest, AFlaggedActivationWaitsForTheServerUntilTheMatchStops) {
    const Ref<Probe> probe = Load({.duration = 1, .cooldown = 3}, AbilityFlags::MulticastFinishActivation);
    probe->ActionUse({});
    // Twice the duration of 1 second, so only the flag can be what keeps the ability active.
    RunFor(2000);
    EXPECT_EQ(probe->State(), AbilityState::Activating);
    GameManager::isGameRunning = false;
    RunFrames();
    EXPECT_EQ(probe->State(), AbilityState::Cooldown);
}

TEST_F(AbilityTest, ChargesAreSpentAtOnceAndComeBackOneByOne) {
    const Ref<Probe> probe = Load({.cooldown = 2, .charges = 3});
    // Five tries on three charges: each success leaves one hook, and the last two tries must leave
    // none.
    for (int use = 0; use < 5; ++use) {
        probe->ActionUse({});
        RunFrames();
    }
    EXPECT_EQ(probe->hooks.size(), 3U);
    EXPECT_EQ(probe->State(), AbilityState::Cooldown);
    // One cooldown of 2 seconds brings back one charge, not all three.
    RunFor(2100);
    EXPECT_EQ(probe->Charges(), 1);
    EXPECT_TRUE(probe->IsUsable());
    // The two missing charges need about 4 seconds; the rest of the time shows that the count
    // stops at 3.
    RunFor(9000);
    EXPECT_EQ(probe->Charges(), 3);
}

TEST_F(AbilityTest, AUseIsCheckedAgainstItsRangeAndSurvivesAnUnknownTarget) {
    const Ref<Probe> aimed = Load({.range = 10, .bit = BitAbility::UsingTargetLocation});
    // The tank stands at x = -20 with a range of 10. This point is 10.5 away and is refused; the
    // next, at -10.25, is 9.75 away and is accepted.
    aimed->RPCMulticastActionUse({}, Extensions::ToInt({-9.5f, 0, 0}));
    EXPECT_THAT(aimed->hooks, IsEmpty());
    aimed->RPCMulticastActionUse({}, Extensions::ToInt({-10.25f, 0, 0}));
    EXPECT_THAT(aimed->hooks, ElementsAre("location"));

    const Ref<Probe> targeted = Load({.range = 30, .bit = BitAbility::NeedTargetInRange});
    // 25 away, within the range of 30, so the ability is unusable at first only because no target
    // has been shot at.
    const Ref<InteractableTank> enemy = Spawn(TypeTeam::B, {5, 0, 0});
    EXPECT_FALSE(targeted->IsUsable());
    tank->OnShotTargetNid(enemy->nid);
    // No object has the id 99. The hook runs once, without a target, and the cast info keeps the
    // place of the unknown id as 0.
    targeted->RPCMulticastActionUse({99, enemy->nid}, 0);
    EXPECT_THAT(targeted->hooks, ElementsAre("nobody"));
    EXPECT_THAT(targeted->castInfo.TargetNids(), ElementsAre(0, enemy->nid));
}

TEST_F(AbilityTest, NeverKeepsHoldOfItsTank) {
    const AbilityFlags holds = AbilityFlags::DisablesNav | AbilityFlags::DisablesCollision | AbilityFlags::Kinematic;
    // Covers an activation without any duration as well as one that lasts over several frames.
    for (const float duration : {0.f, 1.f}) {
        const Ref<Probe> probe = Load({.duration = duration}, holds);
        probe->Activate();
        // The second call comes on top of the first. Holds that were counted twice but released
        // once would still be in force at the end.
        probe->Activate();
        RunFor(1100);
        EXPECT_TRUE(tank->NavEnabled.Value() && tank->HasCollision.Value() && !tank->Kinematic.Value()) << duration;
    }
}

TEST_F(AbilityTest, TakesAReplicatedStateOnItsOwnClockAndDropsAnUnknownOne) {
    const Ref<Probe> probe = Load({.cooldown = 8});
    // At a sender's time of 100, a cooldown begun at 95 has used 5 of its 8 seconds, so 3 remain
    // whatever the local clock says.
    probe->OnReplicateAbilityState(3, 0, 100, -1, -1, 95, -1, 0, {}, -1);
    EXPECT_NEAR(probe->RemainingCooldown(), 3, 0.001f);
    // State 4 is not known. Were it taken over, the start at 100 would put the cooldown back to 8.
    probe->OnReplicateAbilityState(4, 0, 100, -1, -1, 100, -1, 0, {}, -1);
    EXPECT_NEAR(probe->RemainingCooldown(), 3, 0.001f);
}

TEST_F(AbilityTest, ABrokenOrOrphanedAbilityDoesNotHoldUpTheOthers) {
    // Leaves behind an ability whose tank is gone while the other two run.
    Load({})->tank->Destroy();
    const Ref<Probe> broken = Load({.duration = 5});
    const Ref<Probe> sound = Load({.duration = 0.1f});
    // The broken probe is made and used first, so an exception that ended the frame's work could
    // cost the sound one its "off".
    broken->failsEachFrame = true;
    broken->ActionUse({});
    sound->ActionUse({});
    RunFor(200);
    EXPECT_THAT(sound->hooks, ElementsAre("on", "off"));
    EXPECT_THAT(log.errors, Contains(HasSubstr("broken ability")));
}

TEST_F(AbilityTest, ThePoolReusesTheFirstFreeInstanceUntilTheMatchEnds) {
    const Template prefab = Template::Load("Effects/SpawnHealArea");
    const Ref<SceneObject> first = ObjectPool::SpawnPrefab(prefab);
    const Ref<SceneObject> second = ObjectPool::SpawnPrefab(prefab);
    // One instance is destroyed and the other only switched off: the pool must pass over the first
    // and hand out the second.
    first->Destroy();
    RunFrames();
    second->SetActive(false);
    EXPECT_EQ(ObjectPool::SpawnPrefab(prefab), second);
    // The second instance is in use again after the line above, so the pool has to make a new one.
    EXPECT_NE(ObjectPool::SpawnPrefab(prefab), second);

    Load({});
    ObjectPool::Cleanup();
    RunFrames();
    EXPECT_EQ(ObjectPool::transform->ChildCount(), 0) << "pooled instances and shells are gone";
}

TEST_F(AbilityTest, TheRegistryHoldsOneAbilityForEachKeyInTheOrderTheKeysCameIn) {
    // 3 before 12, although "12_" sorts before "3_".
    GCTankSpawn third = Record(TypeTeam::A, {-20, 0, 0});
    third.nid = 3;
    GCTankSpawn twelfth = Record(TypeTeam::B, {20, 0, 0});
    twelfth.nid = 12;
    const Ref<InteractableTank> gone = Spawn(third);
    Spawn(twelfth);
    gone->object->Destroy();
    RunFrames();
    // The tank comes back after tank 12 was spawned, but its key must keep its first place in the
    // registry.
    const Ref<InteractableTank> back = Spawn(third);
    RunFrames();

    std::vector<std::uint8_t> nids;
    for (const Ability::Registration& entry : Ability::abilities) {
        nids.push_back(entry.tankNid);
        if (entry.tankNid == 3) EXPECT_EQ(entry.ability->tank, back) << "the newer ability takes the key";
    }
    // Each tank should have this many entries. If those of the destroyed tank had stayed, the
    // total would exceed twice this number.
    const std::ptrdiff_t size = std::count(nids.begin(), nids.end(), 3);
    // Stops the test on an empty registry, where front() below would be invalid.
    ASSERT_GT(size, 0);
    ASSERT_EQ(std::ssize(nids), 2 * size);
    // The first half must belong to tank 3 and the second half to tank 12, without any mixing.
    EXPECT_EQ(std::count(nids.begin(), nids.begin() + size, 3), size);
    EXPECT_EQ(std::count(nids.begin() + size, nids.end(), 12), size);
    EXPECT_EQ(Ability::Find(3, Ability::abilities.front().id)->tank, back);
}

TEST(AbilityTiers, RowsAddUpAndThoseWithoutAPartnerAreLeftOut) {
    const DataAbility row{.damage = 10,
                          .charges = 1,
                          .tiers = {2, 3, 3, 3, 5, 2},
                          .types = {1, 1, 13, 101, 1, 1},
                          .values = {1, 2, 1.9f, 5, 4}};
    // At tier 3 the damage is 10 + 1 + 2 = 13: the row for tier 5 is still out of reach, and the
    // last has no value. Charges come to 1 + 1.9 = 2.9, cut to 2. The value 5 is read as bits, 1
    // and 4, which are Level1 and Level3.
    const DataAbility raised = Ability::UpdateStatsToCurrentTier(3, row, false);
    EXPECT_EQ(raised.damage, 13);
    EXPECT_EQ(raised.charges, 2);
    EXPECT_EQ(raised.bitAbilityUnlock, BitAbilityUnlock::Level1 | BitAbilityUnlock::Level3);
    // With true, only the rows of tier 3 itself count, so the damage is 10 + 2 = 12.
    EXPECT_EQ(Ability::UpdateStatsToCurrentTier(3, row, true).damage, 12);
    EXPECT_EQ(Ability::GetNextTierDescription(1, row)[0], "Damage\n");
    EXPECT_THAT(Ability::GetNextTierDescription(5, row), ElementsAre("Reached the End", ""));
}

TEST(AbilityTiers, TextsRoundHalvesAwayFromZero) {
    const auto line = [](const std::string& number, const std::string& unit) {
        return "<color=blue><b>" + number + "</b></color>" + unit + "\n";
    };
    // 2.125 and 0.125 are exact in binary, so they are true halves. Rounding to even would give
    // 2.12 and -0.12 in place of 2.13 and -0.13, and 2 in place of 3 for 2.5.
    const DataAbility row{.id = 44,
                          .damage = 2.125f,
                          .healing = 12,
                          .units = 3,
                          .speed = 0.7f,
                          .type = TypeAbility::DamageOvertime,
                          .tiers = {2, 2, 2, 2, 2},
                          .types = {1, 12, 11, 13, 70},
                          .values = {-0.125f, 2.5f, 0, 0, 1}};
    EXPECT_THAT(Ability::SetTextStats(row),
                ElementsAre("Damage Overtime\nMissiles\nArea Speed Reduction\n",
                            line("2.13", " points") + line("3", " units") + line("70", " %")));
    // The five tier rows give four names but five value lines. A change of 0 is shown for units
    // but left blank for charges, and type 70 adds a bare line break without a name.
    EXPECT_THAT(Ability::GetNextTierDescription(1, row),
                ElementsAre("Damage Overtime\nPulse\nUnits\nCharges\n",
                            line("-0.13", " points") + line("+3", " seconds") + line("+0", "") + line("", "") + "\n"));
}

}  // namespace
}  // namespace hb
