/*
 * Puts tanks through their life on the client: loading, driving, turning, spinning, dying,
 * shooting, choosing targets and hiding. A test takes a tank from the fixture's Spawn, calls its
 * methods in place of a server, and lets frames pass before it looks at effects that take time.
 * Model and ability rows are shared tables, so a test that changes one does so before it spawns
 * the tank that reads it.
 */
#include "abilities/framework/ability.h"
#include "abilities/framework/object_pool.h"
#include "abilities/objects/shot.h"
#include "core/tables/tables.h"
#include "game/match/game_flow.h"
#include "game/match/game_manager.h"
#include "game/tank/tank_move.h"
#include "game/tank/tank_stealth_effect.h"
#include "game/tank/tank_turret.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "tests/game/tank_fixture.h"

namespace hb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TankTest : public TankFixture {
protected:
    /// Runs frames, and counts the shells that this tank fires meanwhile.
    static int CountShots(const InteractableTank& tank, int milliseconds) {
        int fired = 0;
        // A shell counts on the frame in which it turns up without having been there the frame
        // before. The set starts empty, so a shell already in the air when counting begins is
        // counted as well, and a pooled shell that comes back after a gap counts again.
        std::set<Shot*> flying;
        for (int frame = 0; frame < milliseconds / kFixedStepMilliseconds; ++frame) {
            RunFrames();
            std::set<Shot*> now;
            for (Shot* shot : ObjectPool::transform->GetComponentsInChildren<Shot>()) {
                if (shot->nid != tank.nid) continue;
                now.insert(shot);
                fired += flying.contains(shot) ? 0 : 1;
            }
            flying = now;
        }
        return fired;
    }
};

TEST_F(TankTest, EveryModelLoadsItsSevenAbilitiesAtItsLevel) {
    for (const DataTank& model : TankIO::data) {
        GCTankSpawn record = Record(TypeTeam::A, {-20, 0, 0}, model.id);
        // The last tier carries the tank's level, here the 4 for which the expected health is
        // computed. The record's health of 100 gives way to the health of that level.
        record.abilitiesTier.back() = 4;
        const Ref<InteractableTank> tank = Spawn(record);
        RunFrames();
        EXPECT_EQ(tank->abilities.size(), 7U) << model.name;
        const float atLevel = InteractableTank::UpdateTankToCurrentLevel(4, model, false).health;
        // Guards the next check, which would prove little if level 4 added no health.
        EXPECT_GT(atLevel, model.health) << model.name;
        EXPECT_EQ(tank->health, atLevel) << model.name;
        EXPECT_FALSE(tank->turrets.empty()) << model.name;
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(TankTest, ListsThatDoNotMatchAreReportedAndSkipped) {
    GCTankSpawn fewTiers = Record(TypeTeam::A, {-20, 0, 0});
    // With too few tiers no ability is set up at all, not even the first three.
    fewTiers.abilitiesTier.resize(3);
    EXPECT_THAT(Spawn(fewTiers)->abilities, IsEmpty());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("AbilitySetup()")));

    DataTank& served = *FindRow(TankIO::data, &DataTank::id, 9);
    served.abilities.insert(served.abilities.end(), {9, 9, 9});
    // Three levels, two types and one value: only the first entry is complete. It is of level 0,
    // which the record's zero tiers give, and its type 200 with value 5 adds 5 to the health. The
    // entries without a value add nothing.
    served.levels = {0, 0, 0};
    served.types = {200, 200};
    served.values = {5};
    EXPECT_EQ(Spawn(TypeTeam::A, {-20, 0, 0}, 9)->health, served.health + 5);
    EXPECT_THAT(log.errors, Contains(HasSubstr("AbilitySetup:9 not found")).Times(2));
}

TEST_F(TankTest, GatesOpenToItWithTheMatchAndAsTheyFall) {
    // The fixture has set the match running, so this has to come before the spawn.
    GameManager::isGameRunning = false;
    const Ref<InteractableTank> tank = Spawn(TypeTeam::B, {50, 0, 0});
    RunFrames();
    EXPECT_THAT(tank->object->Position(), IsAbout(Vec3(50, 0, 0))) << "it stays inside its team's spawn area";
    GameManager::isGameRunning = GameManager::gateDeadA = GameFlow::eternal = true;
    tank->SetAgentAreaMasks();
    EXPECT_EQ(tank->agent->areaMask, 0x1001);
    // Turning `eternal` off adds 0x18 to the mask, from 0x1001 to 0x1019. The flags are plain
    // variables, so the mask has to be worked out again after each change.
    GameFlow::eternal = false;
    tank->SetAgentAreaMasks();
    EXPECT_EQ(tank->agent->areaMask, 0x1019);
    // 0x1019 less 0x1000 is 0x19, so 0x1000 is the bit that goes with the team.
    tank->team = TypeTeam::NONE;
    tank->SetAgentAreaMasks();
    EXPECT_EQ(tank->agent->areaMask, 0x19) << "without a team it loses only its spawn area";
}

TEST_F(TankTest, DrivesAtTheServersSpeedUnlessItIsStuck) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-30, 0, 0});
    // Neither this modifier nor the NaN below may count: 16 units per second times 0.5 takes the
    // tank from x = -30 to x = -22 in one second.
    tank->move->AddSpeedModifier(3);
    tank->move->SetSpeedMultiplier(0.5f);
    tank->move->SetSpeedMultiplier(NAN);
    tank->move->MoveTo(Vec3(30, 0, 0));
    RunFor(1000);
    EXPECT_THAT(tank->object->Position(), IsAbout(Vec3(-22, 0, 0)));

    tank->OnBitInteractable(BitInteractable::Rooted);
    tank->move->MoveTo(Vec3(-30, 0, 0));
    RunFor(1000);
    EXPECT_THAT(tank->object->Position(), IsAbout(Vec3(-22, 0, 0)));

    // The tank is still rooted, so a transit has to work where MoveTo is refused. The agent must
    // be enabled afterwards, or the tank could not be driven again.
    tank->move->TransitToPosition({-22, 0, 20});
    RunFor(500);
    EXPECT_THAT(tank->object->Position(), IsAbout(Vec3(-22, 0, 20)));
    EXPECT_TRUE(tank->agent->IsEnabled());
}

TEST_F(TankTest, TurnsByTheGameServersRule) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-30, 0, 0});
    // The rates are a tenth of a square: 90 * 90 / 10 = 810. 190 and 400 give 10 and 160, as 10
    // and 40 would, which is what remains after taking off 180 as often as it fits. -300 is not
    // reduced: 300 * 300 / 10 = 9000.
    for (const auto& [turn, rate] : {std::pair{190.f, 10.f}, {90.f, 810.f}, {400.f, 160.f}, {-300.f, 9000.f}}) {
        tank->move->UpdateAngularSpeed(turn);
        EXPECT_FLOAT_EQ(tank->agent->angularSpeed, rate) << turn;
    }
    // Starts from the record's yaw of 90. A quarter turn at 810 degrees per second takes about 111
    // ms, so 200 ms are enough.
    tank->move->RotateTowards(180);
    RunFor(200);
    EXPECT_NEAR(tank->object->Yaw(), 180, 0.01f);
    EXPECT_FALSE(tank->IsRotating());
}

TEST_F(TankTest, ASpinUnwindsToItsStartAndABadOneIsIgnored) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-30, 0, 0});
    // A zero time would divide by zero, and NaN or infinity would spread into the yaw. 720 / 1e-20
    // is about 7e22, still a finite float, so a test for infinity alone would let the last pair
    // through.
    for (const auto& [angle, time] : {std::pair{720.f, 0.f}, {NAN, 1.f}, {720.f, INFINITY}, {720.f, 1e-20f}}) {
        tank->Spin(angle, time);
        EXPECT_FALSE(tank->Phasing.Value()) << angle << " in " << time;
    }
    tank->Spin(720, 2);
    RunFor(500);
    // A quarter of the way through, the tank must be well off its start; at 2100 ms, just after
    // the end, it is back at yaw 90.
    EXPECT_GT(std::abs(DeltaAngle(tank->object->Yaw(), 90)), 10);
    RunFor(1600);
    EXPECT_NEAR(tank->object->Yaw(), 90, 2);
    EXPECT_FALSE(tank->Phasing.Value());
}

TEST_F(TankTest, DiesDuringASpinAndDrivesAgainAfterItsRespawn) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0});
    tank->Spin(720, 2);
    RunFor(300);
    // The spin has 1.7 s to go when the tank dies, and nothing of it may hold the tank back after
    // the Reset.
    tank->OnHealth(0);
    tank->OnBitInteractable(BitInteractable::Dead);
    RunFor(300);
    EXPECT_FALSE(tank->tankCollider->IsEnabled());

    tank->OnBitInteractable(BitInteractable::Reset);
    EXPECT_THAT(tank->object->Position(), IsAbout(kSpawnPoint));
    EXPECT_EQ(tank->health, tank->healthMax);
    EXPECT_TRUE(tank->tankCollider->IsEnabled());
    // From the spawn point at x = -40 this is 20 units, about 1.25 s at 16 per second.
    tank->move->MoveTo(Vec3(-20, 0, 10));
    RunFor(2000);
    EXPECT_THAT(tank->object->Position(), IsAbout(Vec3(-20, 0, 10)));
}

TEST_F(TankTest, ACorrectionMovesItWithoutAHit) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0});
    // The sync lowers the health to 30, which could pass for damage, so a single call of this
    // handler fails the test.
    tank->OnDamageTaken.Add([](auto&&...) { ADD_FAILURE(); });
    tank->OnPositionSync(Extensions::ToInt({20, 0, 5}), 45, 30);
    RunFrames();
    EXPECT_THAT(tank->object->Position(), IsAbout(Vec3(20, 0, 5)));
    EXPECT_NEAR(tank->object->Yaw(), 45, 0.01f);
    EXPECT_EQ(tank->health, 30);
}

TEST_F(TankTest, OneTurretOrTwoFireOneShellAPulseAndAClientDealsNoDamage) {
    AbilityRow(2).pulse = AbilityRow(4).pulse = 1;
    const Ref<InteractableTank> single = Spawn(TypeTeam::A, {-12, 0, 0}, 2);
    // Alone on the field it has no target and must hold its fire.
    EXPECT_EQ(CountShots(*single, 2000), 0);
    const Ref<InteractableTank> twin = Spawn(TypeTeam::B, {12, 0, 0}, 4);
    twin->object->SetYaw(270);
    // Both turrets have a target, yet a pulse of 1 gives 4 shells in 4.5 s for the whole tank, and
    // not 8.
    EXPECT_EQ(CountShots(*twin, 4500), 4);
    EXPECT_EQ(twin->CurrentTargetCount(), 2);
    EXPECT_EQ(CountShots(*single, 4060), 4);
    EXPECT_EQ(twin->health, twin->healthMax);

    single->OnBitInteractable(BitInteractable::Stunned);
    // Lets shells fired before the stun run out, since CountShots would take them for new ones.
    RunFor(1000);
    EXPECT_EQ(CountShots(*single, 2000), 0);
}

TEST_F(TankTest, ATurretPrefersTheCommandedTargetOnlyWhileThatCanBeShotAt) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::A, {-20, 0, 0});
    const Ref<InteractableTank> closest = Spawn(TypeTeam::B, {-20, 0, 12});
    const Ref<InteractableTank> commanded = Spawn(TypeTeam::B, {5, 0, 0});
    tank->OnShotTargetNid(commanded->nid);
    for (const BitInteractable unfit : {BitInteractable::Stealth, BitInteractable::Dead}) {
        // Clears the unfit bit of the pass before, so each pass starts from the commanded target,
        // 25 away, and not from the closer one at 12.
        commanded->OnBitInteractable(BitInteractable::None);
        RunFor(200);
        EXPECT_EQ(tank->turrets[0]->acquisition.nid, commanded->nid);
        commanded->OnBitInteractable(unfit);
        // Two frames are allowed for the switch. The choice is then checked on ten frames in a
        // row, so a turret that flips back and forth is caught.
        RunFrames(2);
        for (int frame = 0; frame < 10; ++frame) {
            RunFrames();
            EXPECT_EQ(tank->turrets[0]->acquisition.nid, closest->nid);
        }
    }
}

TEST_F(TankTest, FadesToItsStealthLookAndGetsItsMaterialBackWhenVisibleAgain) {
    const Ref<InteractableTank> tank = Spawn(TypeTeam::B, {-20, 0, 0});
    // The list is replaced by this one renderer, so the look can be read from a known material.
    const Ref<MeshRenderer> hull = SceneObject::Create("Hull", tank->model)->AddComponent<MeshRenderer>();
    tank->meshRenderer = {hull};
    for (const auto& [mode, level] : {std::pair{EStealthMode::Hidden, 0.f}, {EStealthMode::SemiTransparent, 0.2f}}) {
        tank->stealthSystem->Set(mode);
        RunFor(1000);
        EXPECT_FLOAT_EQ(hull->SharedMaterial()->GetFloat("_StealthFullLerp"), level);
    }
    tank->stealthSystem->Set(EStealthMode::Visible);
    RunFor(100);
    // Early in the fade back the blended material must still be on; changing to the opaque one at
    // once would cut the fade off.
    EXPECT_EQ(hull->SharedMaterial()->blend, Blend::Alpha);
    RunFor(1000);
    EXPECT_EQ(hull->SharedMaterial()->blend, Blend::Opaque);
}

}  // namespace
}  // namespace hb
