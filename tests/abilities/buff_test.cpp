#include "abilities/buffs/buff_gunn_bubble.h"
#include "abilities/buffs/buff_gunn_sling.h"
#include "abilities/buffs/buff_sticky_gunn.h"
#include "abilities/objects/mine.h"
#include "abilities/objects/missile.h"
#include "abilities/objects/shot.h"
#include "game/layer_set.h"
#include "game/tank/tank_move.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "tests/game/tank_fixture.h"

namespace hb {
namespace {

class BuffTest : public TankFixture {
protected:
    /// What the listeners leave of a hit.
    static float Filter(Interactable& target, float damage) {
        OnModifyDamageTakenEventArgs hit{damage};
        target.OnModifyDamageTaken.Raise(target, hit);
        return hit.DamageAmount;
    }

    Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0});
};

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
    tank->OnBitInteractable(BitInteractable::Dead);
    RunFrames();
    EXPECT_FALSE(lasting);
}

TEST_F(BuffTest, ABubbleLiftsItsTankAndBurstsOnce) {
    const Ref<BuffGunnBubble> bubble = tank->object->AddComponent<BuffGunnBubble>();
    bubble->ShieldAmount = 30;
    bubble->TargetHeight = 5;
    bubble->BurstEffect = Template::Load("Effects/MuzzleFlash");
    RunFor(400);
    EXPECT_GT(tank->object->Position().y, 4);

    const std::size_t roots = Scenes::Roots().size();
    EXPECT_EQ(Filter(*tank, 12), 0);
    EXPECT_EQ(Filter(*tank, 25), 7);
    EXPECT_EQ(Filter(*tank, 7), 7);
    EXPECT_EQ(Scenes::Roots().size(), roots + 1);
    RunFrames();
    EXPECT_EQ(tank->object->Position().y, 0);
    EXPECT_TRUE(tank->NavUpdatesPosition.Value());
}

TEST_F(BuffTest, ABubbleOnAStructureEndsQuietly) {
    const Ref<SceneObject> structure = SceneObject::Create("Structure");
    structure->AddComponent<Interactable>();
    structure->AddComponent<BuffGunnBubble>()->Duration = 0.1f;
    RunFor(200);
    EXPECT_FALSE(structure->GetComponent<Buff>());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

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
    for (const auto& [team, end] : {std::pair{TypeTeam::A, 11.9f}, {TypeTeam::B, -4.4f}}) {
        shot->object->SetLayer(LayerSet::Damage(team));
        shot->Fire({-20, 3, -10}, kForward);
        RunFor(1000);
        EXPECT_THAT(shot->object->Position(), IsAbout(Vec3(-20, 3, end)));
    }
}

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

TEST_F(DamageObjectTest, AMineTravelsAsOneNumber) {
    const Ref<Mine> mine = SceneObject::Create("Mine")->AddComponent<Mine>();
    const std::int32_t packed = Mine::Pack({-3.7f, 0, 12.2f}, 270.9f);
    EXPECT_EQ(packed, 270 << 21 | 12 << 11 | 0x7FA | 1);
    mine->Unpack(0);
    EXPECT_FALSE(mine->object->IsActive());
    mine->Unpack(packed);
    EXPECT_TRUE(mine->object->IsActive());
    EXPECT_EQ(mine->object->Position(), Vec3(-3, 0, 12));
    EXPECT_NEAR(mine->object->Yaw(), 270, 0.01f);
}

}  // namespace
}  // namespace hb
