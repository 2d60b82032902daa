/*
 * Checks how bases, walls, towers, power-up pads and targeting react to what a server tells a
 * client that has joined a running match. A test hands batches of commands to Play, which spawn
 * objects under chosen network ids and then change their health, bits or state, and looks the
 * objects up again by those ids. Warnings and shots are followed over time with RunFor, so the
 * order of commands and waits is part of such a test. Some checks call the objects directly
 * instead.
 */
#include "abilities/buffs/buff.h"
#include "abilities/objects/shot.h"
#include "core/shell/message_manager.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/structures/interactable_base.h"
#include "game/structures/interactable_spawn.h"
#include "game/structures/interactable_tower.h"
#include "game/structures/interactable_wall.h"
#include "game/structures/powerup_spawner.h"
#include "net/objects/game_events.h"
#include "platform/physics/collider.h"
#include "platform/ui/text.h"
#include "tests/net/online_match_fixture.h"

namespace hb {
namespace {

using enum TypeTeam;
using Bit = BitInteractable;
using Table = GameCommandTable;
using testing::ElementsAre;

// The match is joined anew for each test, so tests can reuse the same small ids.
class Structures : public OnlineMatch {
protected:
    void SetUp() override { JoinRunningMatch(); }

    template <class T>
    static Ref<T> Get(uint8_t nid) {
        // The id has to be one that the test has spawned, since callers use the result without
        // testing it.
        return Daemon().spawner.Find(nid).As<T>();
    }
};

TEST_F(Structures, ABaseKnocksItsTeamOutOnceAlsoWhenItFellBeforeThePlayerJoined) {
    // Base 2 arrives with zero health and the Dead bit already set, so the loss of its team has to
    // be taken from the spawn state alone.
    Play({Structure(1, "Base", A, 232), Structure(2, "Base", B, 0, {}, Bit::Dead)});
    EXPECT_THAT(GameManager::teamsAlive, ElementsAre(A));
    EXPECT_FALSE(InteractableSpawn::GetBase(B)->active);
    EXPECT_EQ(Get<InteractableBase>(2)->material->GetColor("_TintRed"), (Color{0.5F, 0.5F, 0.5F, 1}));

    Play({Table::GAME_BIT_INTERACTABLE(Bit::Dead, 1)});
    EXPECT_TRUE(GameManager::teamsAlive.empty());
    // Puts team A back by hand: if a second OnDead on the same base removed its team again, the
    // list would come out empty.
    GameManager::teamsAlive = {A};
    Get<InteractableBase>(1)->OnDead();
    EXPECT_THAT(GameManager::teamsAlive, ElementsAre(A));
}

TEST_F(Structures, OnlyTheOwnBaseWarnsOfAnAttackAndTurnsRedAt41Percent) {
    LocalPlayer::team = A;
    const Ref<MessageManager> toast = Template::Load("Overlay/Toast").Instantiate()->GetComponent<MessageManager>();
    // The hit on base 2 comes while no other warning is up, so a toast here could only be about
    // the enemy's base.
    Play({Structure(1, "Base", A, 232), Structure(2, "Base", B, 232), Table::HEALTH_CHANGE(2, 100)});
    EXPECT_FALSE(toast->object->IsActive());
    // 97 of 232 is 41.8 percent and shows as 42 in orange; 95 is 40.9 percent and shows as 41 in
    // red. The two cases sit on either side of the change of colour.
    for (const auto& [health, shown] :
         {std::pair{97.0F, "<color=orange>Your base is under attack</color>\n<color=green>42%</color>"},
          {95.0F, "<color=red>Your base is under attack</color>\n<color=green>41%</color>"}}) {
        // Lets an earlier toast run out, so that the second pass sees a new warning and not the
        // first one still up.
        RunFor(2500);
        Play({Table::HEALTH_CHANGE(1, health)});
        EXPECT_TRUE(toast->object->IsActive()) << health;
        EXPECT_EQ(toast->text->text, shown);
    }
}

TEST_F(Structures, OnlyAHitWarnsOfAnAttackAndOnlyAWholeBaseReadsAHundredPercent) {
    LocalPlayer::team = A;
    const Ref<MessageManager> toast = Template::Load("Overlay/Toast").Instantiate()->GetComponent<MessageManager>();
    // 231.5 of 232 is 99.8 percent, which would round to 100. A base that has been hit must not
    // read as whole, so 99 is expected.
    Play({Structure(1, "Base", A, 232), Table::HEALTH_CHANGE(1, 231.5F)});
    EXPECT_EQ(toast->text->text, "<color=orange>Your base is under attack</color>\n<color=green>99%</color>");
    RunFor(2500);
    // A mate heals the base, which stays short of whole: no attack.
    Play({Table::HEALTH_CHANGE(1, 231.9F)});
    RunFor(100);
    EXPECT_FALSE(toast->object->IsActive()) << "a heal: " << toast->text->text;
    // Two hits in a row queue a second warning, which comes due when the base has been healed whole again.
    Play({Table::HEALTH_CHANGE(1, 200), Table::HEALTH_CHANGE(1, 190)});
    RunFor(2500);
    ASSERT_FALSE(toast->object->IsActive());
    Play({Table::HEALTH_CHANGE(1, 232)});
    // With the 2500 ms before it, this reaches 10.5 s after the hits, just past the 10 s at which
    // the queued warning is due. A toast raised then would be about half a second old at the
    // check.
    RunFor(8000);
    EXPECT_FALSE(toast->object->IsActive()) << "a whole base: " << toast->text->text;
}

TEST_F(Structures, NoWarningOfAnAttackComesAfterTheMatchHasEnded) {
    LocalPlayer::team = A;
    const Ref<MessageManager> toast = Template::Load("Overlay/Toast").Instantiate()->GetComponent<MessageManager>();
    // The second hit, while the first warning is pending, queues another 10 s later.
    Play({Structure(1, "Base", A, 232), Table::HEALTH_CHANGE(1, 200), Table::HEALTH_CHANGE(1, 190)});
    ASSERT_TRUE(toast->object->IsActive());
    RunFor(2500);
    ASSERT_FALSE(toast->object->IsActive());
    // The end of the match falls between the two warnings: the first has gone and the second still
    // waits for its time.
    Play({Table::GAME_BIT(BitGame::GameOver)});
    RunFor(8000);
    EXPECT_FALSE(toast->object->IsActive()) << "the queued warning";
    // The queue is one way to a warning. A fresh hit tries the direct one, which must be closed
    // after the match as well.
    Play({Table::HEALTH_CHANGE(1, 180)});
    RunFor(100);
    EXPECT_FALSE(toast->object->IsActive()) << "a hit after the end";
}

TEST_F(Structures, NoWarningOfAnAttackComesAfterTheBaseHasFallen) {
    LocalPlayer::team = A;
    const Ref<MessageManager> toast = Template::Load("Overlay/Toast").Instantiate()->GetComponent<MessageManager>();
    // Base 2 stays alive, so it is the state of base 1, and not the end of the match, that has to
    // hold back the warning.
    Play({Structure(1, "Base", A, 232), Structure(2, "Base", B, 232), Table::HEALTH_CHANGE(1, 200),
          Table::HEALTH_CHANGE(1, 190)});
    RunFor(2500);
    ASSERT_FALSE(toast->object->IsActive());
    // The match runs on for the other teams, and the warning queued by the second hit comes due.
    Play({Table::HEALTH_CHANGE(1, 0), Table::GAME_BIT_INTERACTABLE(Bit::Dead, 1)});
    RunFor(8000);
    EXPECT_FALSE(toast->object->IsActive()) << "a fallen base is not under attack: " << toast->text->text;
}

TEST_F(Structures, APlatformLaysOutItsPointsBehindItself) {
    // The points of the two teams mirror each other in x, -30.81 for A and 30.81 for B, but share
    // z = -7.71. The offsets 9.19 and 7.71 put them 12 units from x = -40 and x = 40 at z = 0.
    EXPECT_LT(Distance(InteractableSpawn::GetPoint("SP1A")->Position(), {-40 + 9.19F, 0, -7.71F}), 0.01F);
    EXPECT_LT(Distance(InteractableSpawn::GetPoint("SP2B")->Position(), {40 - 9.19F, 0, -7.71F}), 0.01F);
    EXPECT_FALSE(InteractableSpawn::GetPoint("SP3A"));
}

TEST_F(Structures, AWallCrumblesByQuartersAndNeverGrowsBack) {
    Play({Structure(1, "Wall", A, 150), Structure(2, "Wall", A, 70), Structure(3, "Wall", A, 0, {}, Bit::Dead)});
    // 70 of 150 lies between a quarter (37.5) and a half (75), which is stage 2. A wall that is
    // already damaged when it spawns must start at its stage, and a dead one at 0 with its
    // collider off.
    EXPECT_EQ(Get<InteractableWall>(2)->animatorState, 2);
    EXPECT_EQ(Get<InteractableWall>(3)->animatorState, 0);
    EXPECT_FALSE(Get<InteractableWall>(3)->myCollider->IsEnabled());
    // The order matters, as each step starts from the stage before. 112.5 is exactly three
    // quarters of 150 and still counts as stage 4, 112 is just below and drops to 3, and the heal
    // to 150 must leave it at 3. A last point of health keeps stage 1, and 0 gives 0.
    for (const auto [health, stage] : {std::pair{112.5F, 4}, {112, 3}, {150, 3}, {1, 1}, {0, 0}}) {
        Play({Table::HEALTH_CHANGE(1, health)});
        EXPECT_EQ(Get<InteractableWall>(1)->animatorState, stage) << health;
    }
}

TEST_F(Structures, ATowerTurnsToItsTargetWithoutDriftAndFiresOncePerOrder) {
    Play({Structure(1, "Tower", B, 27, {10, 0, 0}), Structure(2, "Wall", A, 150, {-25, 0, 0})});
    const Ref<InteractableTower> tower = Get<InteractableTower>(1);
    // Counts the active shots alone, as the tower's list may also hold shots that are not in
    // flight.
    const auto inFlight = [&] {
        return std::ranges::count_if(tower->shots, [](const Ref<Shot>& shot) { return shot->object->IsActive(); });
    };
    Send(Table::INTR_SHOOTING(2, 1));
    ASSERT_TRUE(RunUntil([&] { return inFlight() == 1; }, 1000));
    RunFor(3000);
    EXPECT_EQ(inFlight(), 0);
    // The target is at x = -25 and the tower at x = 10, so the head has to point along -x, which
    // is yaw 270.
    EXPECT_NEAR(tower->headTransform->Yaw(), 270, 0.5F);

    Play({Table::GAME_BIT_INTERACTABLE(Bit::Dead, 2)});
    RunFor(2000);
    // The target's death sends the head back to yaw 0. DeltaAngle wraps, so a yaw of 359.8 counts
    // as 0.2 away, where a plain comparison with 0 would fail.
    EXPECT_NEAR(DeltaAngle(tower->headTransform->Yaw(), 0), 0, 0.5F);
}

TEST_F(Structures, ATowerSeesNoEnemyBehindAnotherTankOfTheSameModel) {
    // Every tank here is of one model, and so of one name. The tower stands on the right, the hidden enemy on the
    // left, and the tank in between is of the tower's team, of the enemy's team, or not there.
    Play({Structure(1, "Tower", B, 27, {20, 0, 0}), Tank(2, A, {-10, 0, 0})});
    const Ref<InteractableTower> tower = Get<InteractableTower>(1);
    const Ref<Interactable> hidden = Get<Interactable>(2);
    // Proves first that the tower reaches the enemy with nothing in between. Otherwise an empty
    // answer in the loop could come from the range and not from the tank in the way.
    EXPECT_EQ(tower->GetClosestEnemyInSight(), hidden) << "in plain sight";

    uint8_t nid = 3;
    for (const TypeTeam between : {B, A}) {
        SCOPED_TRACE(ToText(between));
        Play({Tank(nid, between, {5, 0, 0})});
        const Ref<Interactable> blocker = Get<Interactable>(nid);
        // The case means nothing unless both tanks carry the same name, so the test stops here if
        // they do not.
        ASSERT_EQ(blocker->object->name, hidden->object->name);
        EXPECT_EQ(tower->GetClosestEnemyInSight(), between == A ? blocker : Ref<Interactable>())
            << "the tank in between is seen, if it is an enemy, and the one behind it is not";
        // Takes the blocker out of the match and out of the scene, so the next pass has a single
        // tank in the line of sight, under a new id.
        Play({Table::GAME_BIT_INTERACTABLE(Bit::Dead, nid)});
        blocker->object->Destroy();
        ++nid;
    }
}

TEST_F(Structures, APowerUpBuffsThePickersLivingTeam) {
    Play({Pad(1), Tank(5, A), Tank(6, A, {-20, 0, 15}), Tank(7, A, {-20, 0, -15}), Tank(8, B, {20, 0, 0})});
    Play({Table::POWERUP_SPAWNER_STATE(1, true, 0, 0), Table::GAME_BIT_INTERACTABLE(Bit::Dead, 7)});
    EXPECT_TRUE(Get<PowerupSpawner>(1)->PowerupEffect->IsActive());
    // The last argument names tank 5 as the picker. It and its living mate 6 then hold exactly one
    // buff each, while the dead mate 7 and the enemy 8 hold none.
    Play({Table::POWERUP_SPAWNER_STATE(1, false, 0, 5)});
    EXPECT_FALSE(Get<PowerupSpawner>(1)->PowerupEffect->IsActive());
    for (const uint8_t nid : {5, 6, 7, 8})
        EXPECT_EQ(Get<Interactable>(nid)->object->GetComponents<Buff>().size(), nid <= 6 ? 1U : 0U);
}

TEST_F(Structures, ACommandWithAValueThatIsNoNumberIsDroppedWhole) {
    Play({Structure(1, "Wall", A, 150)});
    const Ref<Interactable> wall = Get<Interactable>(1);
    const Vec3 before = wall->object->Position();
    // The position in the second command is valid by itself; its yaw and health are not finite.
    // Nothing of it may be applied, so the wall must not move to (4, 0, 8).
    Play({Table::HEALTH_CHANGE(1, NAN), Table::OBJECT_POSITION_SYNC(1, Extensions::ToInt({4, 0, 8}), INFINITY, NAN)});
    EXPECT_EQ(wall->health, 150);
    EXPECT_EQ(wall->object->Yaw(), 0);
    EXPECT_EQ(wall->object->Position(), before);
}

TEST_F(Structures, DeathOutranksDefeatAndOnlyRisingBitsAreAnnounced) {
    Play({Structure(1, "Wall", A, 150), Structure(2, "Wall", A, 150)});
    std::vector<std::string> seen;
    GameEvents::OnInteractableKilled.Add([&](Ref<Interactable> who) { seen.push_back("killed " + ToText(who->nid)); });
    GameEvents::OnInteractableDefeated.Add(
        [&](Ref<Interactable> who) { seen.push_back("defeated " + ToText(who->nid)); });
    // The first value sets both bits at once and is reported as a kill alone. The next one keeps
    // Dead, which is no rise, and the last clears it, so neither adds an entry.
    for (const Bit bits : {Bit::Dead | Bit::Defeated, Bit::Dead, Bit::None})
        Get<Interactable>(1)->OnBitInteractable(bits);
    // Defeated is reported as it rises, and not again when Shield joins it while Defeated stays
    // set.
    for (const Bit bits : {Bit::Defeated, Bit::Defeated | Bit::Shield}) Get<Interactable>(2)->OnBitInteractable(bits);
    EXPECT_THAT(seen, ElementsAre("killed 1", "defeated 2"));
}

TEST_F(Structures, TargetingTakesTheNearestOpenEnemyAndFallsBackOnABase) {
    // Walls 1 and 2 are both 10 from the origin, wall 3 is on the asking team, wall 4 is very
    // close but in Fog, and base 5 is 15 away.
    Play({Structure(1, "Wall", B, 150, {0, 0, 10}), Structure(2, "Wall", B, 150, {10, 0, 0}),
          Structure(3, "Wall", A, 150), Structure(4, "Wall", B, 150, {1, 0, 0}, Bit::Fog),
          Structure(5, "Base", B, 232, {0, 0, -15})});
    const auto tapped = [](float range, bool autotarget) {
        return Interactable::GetClosestEnemyNidAtLocation(A, {}, range, TypeInteractable::Targetable, autotarget);
    };
    // At range 11 the tie between 1 and 2 goes to 1. Range 10 leaves out a wall at exactly 10, and
    // 0 means no target. With autotarget off the same range yields base 5, although at 15 it lies
    // outside.
    EXPECT_EQ(tapped(11, true), 1);
    EXPECT_EQ(tapped(10, true), 0);
    EXPECT_EQ(tapped(10, false), 5);
    const SceneObject* eye = Get<Interactable>(3)->object;
    // Wall 2 lies along +x, at 90 degrees and so inside 45 to 135, while wall 1 along +z is at 0
    // and outside. The arc from -135 to -45 holds no enemy, and here the base is no fallback.
    EXPECT_EQ(Interactable::GetClosestEnemyWithinAngle(A, eye, 20, 45, 135), Get<Interactable>(2));
    EXPECT_FALSE(Interactable::GetClosestEnemyWithinAngle(A, eye, 20, -135, -45));
}

}  // namespace

}  // namespace hb
