/*
 * Checks timed effects attached to a tank, and the shells, missiles and mines that do damage, by
 * advancing simulated time and reading positions, health and events. A buff is added as a
 * component and its fields are set before any frame runs, so it starts with its final values.
 * Damage objects get their layer, and where needed their amounts, before they are fired.
 * GameManager::onBoarding decides whether the code under test acts as the server; it is static, so
 * the tests that turn it on turn it off again.
 */
#include "abilities/buffs/buff_gunn_bubble.h"
#include "abilities/buffs/buff_gunn_sling.h"
#include "abilities/buffs/buff_sticky_gunn.h"
#include "abilities/objects/mine.h"
#include "abilities/objects/missile.h"
#include "abilities/objects/shot.h"
#include "game/interactable/interactable_state.h"
#include "game/layer_set.h"
#include "game/match/game_manager.h"
#include "game/tank/tank_move.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "presentation/effects/fx_pool.h"
#include "tests/game/tank_fixture.h"

namespace hb {
namespace {

using testing::ElementsAre;

// Gives each test a fresh team A tank at (-20, 0, 0); many expected positions below are worked out
// from that spot.
class BuffTest : public TankFixture {
protected:
    /// What the listeners leave of a hit.
    static float Filter(Interactable& target, float damage) {
        // Raises the event as a hit would and reads back the amount that the listeners changed in
        // place, without taking any health.
        OnModifyDamageTakenEventArgs hit{damage};
        target.OnModifyDamageTaken.Raise(target, hit);
        return hit.DamageAmount;
    }

    Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0});
};

// Puts a timed buff and an open-ended one on the same tank. The 0.7 factor turns 10 into 7, which
// also shows that the second buff leaves damage alone by default.
TEST_F(BuffTest, ScalesDamageUntilItsTimeIsUpOrItsTargetDies) {
    const Ref<Buff> timed = tank->object->AddComponent<Buff>();
    timed->DamageTakenFactor = 0.7f;
    timed->Duration = 1;
    const Ref<Buff> lasting = tank->object->AddComponent<Buff>();
    RunFor(900);
    EXPECT_FLOAT_EQ(Filter(*tank, 10), 7);
    RunFor(200);
    EXPECT_EQ(Filter(*tank, 10), 10);
    EXPECT_TRUE(lasting);
    // The buff without a duration ends through the target's death, and its reference then tests
    // false.
    tank->OnBitInteractable(BitInteractable::Dead);
    RunFrames();
    EXPECT_FALSE(lasting);
}

// Runs the same buff as server and as client; on the client neither speed, stun nor health may
// change.
TEST_F(BuffTest, OnlyTheServerSlowsStunsAndHurtsOnceASecondCatchingUpAfterALongFrame) {
    for (const bool server : {true, false}) {
        SCOPED_TRACE(server ? "server" : "client");
        GameManager::onBoarding = server;
        const Ref<InteractableTank> target = Spawn(TypeTeam::A, {20, 0, 0});
        const Ref<Buff> buff = target->object->AddComponent<Buff>();
        buff->DamagePerSecond = 5;
        buff->MoveSpeedFactor = 0.5f;
        buff->Stun = true;
        buff->Duration = 5;
        const float start = target->health;
        std::vector<float> lost;
        const auto note = [&] { lost.push_back(start - target->health); };
        RunFor(900);
        note();
        EXPECT_EQ(target->move->SpeedMultiplier(), server ? 0.5f : 1);
        EXPECT_EQ(Extensions::IsStunned(target), server);
        RunFor(200);
        note();
        // One frame of two seconds of game time: the missed ticks follow one a frame.
        Time::SetScale(8);
        // One frame of 250 ms at scale 8 is 2 s of game time, taking the clock from 1.1 s to about
        // 3.1 s. The ticks due at 2 s and 3 s are then paid one per frame, so the loss goes 5, 10,
        // 15 and then stays at 15.
        RunFrames(1, 250);
        Time::SetScale(1);
        note();
        RunFrames();
        note();
        RunFrames();
        note();
        // In real time about 1.35 s have passed, so the buff is alive after 2 more seconds and
        // gone after 4. Counted in game time it would already have ended at the first check.
        RunFor(2000);
        EXPECT_TRUE(buff) << "its timer counts real milliseconds";
        RunFor(2000);
        EXPECT_FALSE(buff);
        EXPECT_FALSE(Extensions::IsStunned(target));
        EXPECT_EQ(target->move->SpeedMultiplier(), 1);
        if (server) {
            EXPECT_THAT(lost, ElementsAre(0, 5, 10, 15, 15));
        } else {
            EXPECT_THAT(lost, ElementsAre(0, 0, 0, 0, 0));
        }
    }
    GameManager::onBoarding = false;
}

// Follows the bubble from lifting the tank to setting it down again once its shield is spent.
TEST_F(BuffTest, ABubbleLiftsItsTankAndBurstsOnce) {
    const Ref<BuffGunnBubble> bubble = tank->object->AddComponent<BuffGunnBubble>();
    bubble->ShieldAmount = 30;
    bubble->TargetHeight = 5;
    bubble->BurstEffect = Template::Load("Effects/MuzzleFlash");
    RunFor(400);
    EXPECT_GT(tank->object->Position().y, 4);

    // Counted before the hits, because the burst effect appears as a new root object and there
    // must be exactly one more afterwards.
    const std::size_t roots = Scenes::Roots().size();
    EXPECT_EQ(Filter(*tank, 12), 0);
    // The first hit of 12 leaves 18 of the 30, so this one of 25 lets 7 through. The bubble is
    // then used up and the next hit passes whole.
    EXPECT_EQ(Filter(*tank, 25), 7);
    EXPECT_EQ(Filter(*tank, 7), 7);
    EXPECT_EQ(Scenes::Roots().size(), roots + 1);
    RunFrames();
    EXPECT_EQ(tank->object->Position().y, 0);
    EXPECT_TRUE(tank->NavUpdatesPosition.Value());
}

// A structure has no tank parts to lift or release, and the buff must still expire without logging
// an error.
TEST_F(BuffTest, ABubbleOnAStructureEndsQuietly) {
    const Ref<SceneObject> structure = SceneObject::Create("Structure");
    structure->AddComponent<Interactable>();
    structure->AddComponent<BuffGunnBubble>()->Duration = 0.1f;
    RunFor(200);
    EXPECT_FALSE(structure->GetComponent<Buff>());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// The second sling starts where the first one landed, and each must be over within 0.8 s with the
// tank no longer phasing.
TEST_F(BuffTest, ASlingArrivesEvenOverAWallOrWithoutADuration) {
    for (const auto& [goal, duration] : {std::pair{Vec3(-20, 0, 24), 0.f}, {Vec3(12, 0, 24), 0.6f}}) {
        const Ref<BuffGunnSling> sling = tank->object->AddComponent<BuffGunnSling>();
        sling->TargetLocation = goal;
        sling->Duration = duration;
        RunFor(800);
        EXPECT_THAT(tank->object->Position(), IsAbout(goal));
        EXPECT_FALSE(tank->Phasing.Value());
    }
}

// The tether holds to the spot where it was added. A move of 5.5 stays within the limit of 6 and
// is left alone; the move towards 30 crosses it and ends back at the start, not at the limit.
TEST_F(BuffTest, ATetherPullsItsTankBack) {
    tank->object->AddComponent<BuffStickyGunn>()->MaxDistance = 6;
    RunFrames();
    tank->move->MoveTo(Vec3(-20, 0, 5.5f));
    RunFor(1000);
    EXPECT_THAT(tank->object->Position(), IsAbout(Vec3(-20, 0, 5)));
    tank->move->MoveTo(Vec3(-20, 0, 30));
    RunFor(1000);
    EXPECT_THAT(tank->object->Position(), IsAbout(Vec3(-20, 0, 0)));
}

using DamageObjectTest = BuffTest;

TEST_F(DamageObjectTest, AShellStopsAtAnEnemyAndOtherwiseFliesALittleBeyondItsRange) {
    const Ref<Shot> shot = Template::Load("Effects/Shot").Instantiate()->GetComponent<Shot>();
    shot->range = 20;
    // The shell starts at z = -10 with the tank at 0. One of the tank's own team passes through
    // and ends at 11.9, so it flies 21.9 for a range of 20; an enemy's stops at -4.4, on the near
    // side of the hull.
    for (const auto& [team, end] : {std::pair{TypeTeam::A, 11.9f}, {TypeTeam::B, -4.4f}}) {
        shot->object->SetLayer(LayerSet::Damage(team));
        shot->Fire({-20, 3, -10}, kForward);
        RunFor(1000);
        EXPECT_THAT(shot->object->Position(), IsAbout(Vec3(-20, 3, end)));
    }
}

// Checks the arc by height after 0.6 s, then that the missile ends within 8 units of a target 35
// units away.
TEST_F(DamageObjectTest, AMissileClimbsAndComesDownOnItsTarget) {
    const Ref<SceneObject> object = SceneObject::Create("Missile");
    object->SetLayer(LayerSet::Damage(TypeTeam::B));
    object->AddComponent<SphereCollider>()->isTrigger = true;
    object->AddComponent<Missile>()->Fire(Vec3(15, 0, 0), tank->object);
    RunFor(600);
    EXPECT_GT(object->Position().y, 30);
    RunFor(3000);
    EXPECT_FALSE(object->IsActive());
    EXPECT_LT(Distance(object->Position(), tank->object->Position()), 8);
}

TEST_F(DamageObjectTest, AServersShellDoublesItsDamageOnACriticalHit) {
    GameManager::onBoarding = true;
    const Ref<InteractableTank> enemy = Spawn(TypeTeam::B, {20, 0, 0});
    const Ref<Shot> shot = Template::Load("Effects/Shot").Instantiate()->GetComponent<Shot>();
    shot->object->SetLayer(LayerSet::Damage(TypeTeam::A));
    shot->nid = tank->nid;
    shot->team = TypeTeam::A;
    shot->range = 20;
    shot->amount = 10;
    std::vector<float> losses;
    // A chance of 0 or 100 takes luck out of the result. The second 0 shows that the doubling does
    // not stick to the reused shell.
    for (const float critical : {0.0F, 100.0F, 0.0F}) {
        shot->critical = critical;
        const float before = enemy->health;
        shot->Fire(Vec3(10, 3, 0), kRight);
        RunFor(500);
        EXPECT_FALSE(shot->object->IsActive()) << critical;
        losses.push_back(before - enemy->health);
    }
    GameManager::onBoarding = false;
    // A loss of zero would satisfy the doubling check below, so it is ruled out first.
    EXPECT_GT(losses[0], 0);
    EXPECT_THAT(losses, ElementsAre(losses[0], 2 * losses[0], losses[0]));
}

TEST_F(DamageObjectTest, AMissileBurstsAtTheHeightOfWhatItHitsOrWhereItsFlightEnds) {
    Template::Load("Match/MatchView").Instantiate();
    RunFrames();
    // Lists where the pool's active effects are. The pool comes with the match view, which is why
    // that is instantiated and given frames beforehand.
    const auto blasts = [] {
        std::vector<Vec3> at;
        for (const Ref<SceneObject>& effect : FxPool::Instance->object->Children())
            if (effect->IsActive()) at.push_back(effect->Position());
        return at;
    };
    const Ref<SceneObject> launcher = SceneObject::Create("Launcher");
    launcher->SetPosition({5, 8, -10});
    // A yaw of 90 degrees points the launcher along +x, straight at the struck object 10 units
    // away.
    launcher->SetYaw(90);
    const Ref<SceneObject> object = SceneObject::Create("Missile");
    object->SetLayer(LayerSet::Damage(TypeTeam::B));
    object->AddComponent<SphereCollider>()->isTrigger = true;
    const Ref<Missile> missile = object->AddComponent<Missile>();

    // A tower or a wall takes the blast on itself; bare scenery where the missile is.
    for (const auto& [kind, blast] : {std::pair{TypeInteractable::Tower, Vec3(15, 13, -10)},
                                      {TypeInteractable::Wall, Vec3(15, 7, -10)},
                                      {TypeInteractable{}, Vec3(13, 5, -10)}}) {
        const Ref<SceneObject> struck = SceneObject::Create("Struck");
        struck->SetPosition({15, 8, -10});
        // The default type stands for scenery, which gets a plain layer and no Interactable. The
        // others go on team A's layer, opposing the team B missile.
        struck->SetLayer(kind == TypeInteractable{} ? 2 : LayerSet::Team(TypeTeam::A));
        struck->AddComponent<SphereCollider>()->SetRadius(2);
        if (kind != TypeInteractable{}) struck->AddComponent<Interactable>()->type = kind;
        missile->Fire(*launcher, nullptr);
        RunFor(400);
        EXPECT_FALSE(object->IsActive());
        // From the object's height of 8, the tower's blast is 5 higher and the wall's 1 lower.
        // Scenery is hit on its near side, at x = 15 - 2 = 13.
        EXPECT_THAT(blasts(), ElementsAre(IsAbout(blast))) << blast.y;
        struck->Destroy();
        // Lets this blast fade, since the next round expects to find exactly one active effect.
        RunFor(3000);
    }

    // With nothing in its way and its target gone, it flies straight until its time is up.
    const Ref<SceneObject> gone = SceneObject::Create("Gone");
    missile->Fire(*launcher, gone);
    gone->Destroy();
    RunFor(4900);
    ASSERT_TRUE(object->IsActive());
    // Stops on the first frame after the missile ends, so its blast is still there to read; the
    // cap of 20 frames turns an endless flight into a failure.
    for (int frame = 0; frame < 20 && object->IsActive(); ++frame) RunFrames();
    EXPECT_FALSE(object->IsActive());
    EXPECT_THAT(blasts(), ElementsAre(IsAbout(Vec3(280, 8, -10))));
}

TEST_F(DamageObjectTest, AMineTravelsAsOneNumber) {
    const Ref<Mine> mine = SceneObject::Create("Mine")->AddComponent<Mine>();
    const std::int32_t packed = Mine::Pack({-3.7f, 0, 12.2f}, 270.9f);
    // Bit 0 marks a mine as present, x takes the next ten bits, z starts at bit 11 and the yaw at
    // bit 21. Fractions are cut towards zero, so -3.7 becomes -3, stored in ten bits as 1021, and
    // 1021 << 1 is 0x7FA.
    EXPECT_EQ(packed, 270 << 21 | 12 << 11 | 0x7FA | 1);
    // Zero lacks the presence bit and stands for no mine, so the object is switched off.
    mine->Unpack(0);
    EXPECT_FALSE(mine->object->IsActive());
    mine->Unpack(packed);
    EXPECT_TRUE(mine->object->IsActive());
    EXPECT_EQ(mine->object->Position(), Vec3(-3, 0, 12));
    EXPECT_NEAR(mine->object->Yaw(), 270, 0.01f);
}

}  // namespace
}  // namespace hb
