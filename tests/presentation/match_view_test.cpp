/*
 * Checks how the match camera, the effect pool, hit blinks and moving scenery behave as time
 * passes. The MatchView fixture creates the view, a running two-team match and one tank, then
 * hands the camera over to the game. Tests change the phase or call the static managers, let time
 * run and compare positions, angles or the number of busy effects with worked-out values.
 */
#include "game/game_x.h"
#include "game/match/game_manager.h"
#include "game/structures/interactable_tower.h"
#include "platform/render/mesh_renderer.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/effects/fx_pool.h"
#include "presentation/effects/hit_blink.h"
#include "presentation/effects/model_parts.h"
#include "presentation/effects/scenery_motion.h"
#include "tests/game/tank_fixture.h"

namespace hb {
namespace {

class MatchView : public TankFixture {
protected:
    MatchView() {
        Template::Load("Match/MatchView").Instantiate();
        // Left inactive: only its phase is needed.
        GameManager::Instance = Template::Load("GameManager").InstantiateInactive()->GetComponent<GameManager>();
        GameManager::Instance->bitGame = BitGame::Running;
        GameManager::arena.teams = 2;
        tank = Spawn(TypeTeam::A, {10, 0, 10});
        RunFrames(2);
        camera = CameraManager::Instance->cameraTransform;
        CameraManager::ActiveGame();
    }

    // Leaves out the height, so the expected values below are distances on the ground.
    Vec3 CameraFromTank() const { return Flat(camera->Position() - tank->object->Position()); }
    // A pooled effect counts as busy while its object is active, so this number falls again as
    // effects return.
    static auto BusyEffects() {
        return std::ranges::count_if(FxPool::Instance->object->Children(),
                                     [](const auto& each) { return each->IsActive(); });
    }

    Ref<InteractableTank> tank;
    Ref<SceneObject> camera;
};

TEST_F(MatchView, TheCameraLooksFromItsTeamsSide) {
    using enum TypeTeam;
    // Three teams look along yaws 120 degrees apart, four along quarter turns. D in an arena of
    // three and B in one of five get 90, the yaw of team A.
    const std::tuple<int, TypeTeam, float> cases[] = {{2, B, 270}, {3, B, 210}, {3, C, 330}, {3, D, 90},
                                                      {4, C, 270}, {4, D, 0},   {5, B, 90}};
    for (const auto& [teams, team, yaw] : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", ToText(team), teams));
        GameManager::arena.teams = static_cast<uint8_t>(teams);
        CameraManager::Reset();
        CameraManager::Setup(tank, team);
        RunFrames();
        // The direction from tank to camera. For B of two teams, yaw 270 looks along -x, so the
        // camera stands at (42, 0, 0) from the tank and hitOffset is (3, 0, 0).
        const Vec3 back = YawRotation(yaw) * -kForward;
        // DeltaAngle compares across the wrap, so 359.995 still matches the expected 0.
        EXPECT_NEAR(DeltaAngle(camera->Yaw(), yaw), 0, 0.01);
        EXPECT_THAT(CameraFromTank(), IsAbout(back * 42.0f));
        EXPECT_LT(Distance(GameX::hitOffset, back * 3.0f), 0.01);
    }
}

TEST_F(MatchView, TheCameraOrbitsUntilTanksCanDriveAndComesBackFromItsTravels) {
    GameManager::Instance->bitGame = BitGame::Joining;
    CameraManager::Setup(tank, TypeTeam::A);
    RunFor(1000);
    // The orbit starts at 45 degrees and turns back by 23 a second. RotateAroundPosition below
    // keeps the same pace: two seconds take 46 off 90.
    EXPECT_NEAR(YawOf(camera->Position()), 45 - 23, 1);
    GameManager::Instance->bitGame = BitGame::Waiting;
    RunFrames();
    EXPECT_THAT(CameraFromTank(), IsAbout(Vec3(-42, 0, 0)));

    CameraManager::RotateAroundPosition(tank->object->Position());
    RunFor(2000);
    EXPECT_NEAR(camera->Yaw(), 90 - 46, 1);
    CameraManager::FromMemory();
    RunFrames();
    EXPECT_NEAR(camera->Yaw(), 90, 0.01);
    EXPECT_THAT(CameraFromTank(), IsAbout(Vec3(-42, 0, 0)));

    const Ref<SceneObject> other = SceneObject::Create("Other");
    other->SetPosition({0, 0, 70});
    // The followed object wins over the travel target while it exists, with the usual 42 behind
    // it. Once it is destroyed the camera goes to the travel target itself, without that offset.
    CameraManager::TravelToPosition({90, 0, 0});
    CameraManager::FollowTransform(other);
    RunFor(3000);
    EXPECT_THAT(Flat(camera->Position()), IsAbout(Vec3(-42, 0, 70)));
    other->Destroy();
    RunFor(3000);
    EXPECT_THAT(Flat(camera->Position()), IsAbout(Vec3(90, 0, 0)));
}

TEST_F(MatchView, EffectsAreDroppedWhenTheirPoolIsBusyAndAllReturnToIt) {
    const SceneObject* at = tank->object;
    for (int round = 0; round < 2; ++round) {
        // The pool holds 24 of these, so the 25th is dropped and nothing is added. The seven other
        // effects bring the number to 31. The second round shows that returned effects can be
        // played again.
        for (int i = 0; i < 25; ++i) FxPool::Explosion(at);
        EXPECT_EQ(BusyEffects(), 24);
        for (const auto play : {FxPool::AgentGhost, FxPool::ExplosionBig, FxPool::ExplosionTank, FxPool::Debris,
                                FxPool::Homing, FxPool::Defeated})
            play(at);
        FxPool::ExplosionSmall(at, 5);
        EXPECT_EQ(BusyEffects(), 31);
        RunFor(3000);
        EXPECT_EQ(BusyEffects(), 0);
    }
}

TEST_F(MatchView, SmokeStaysForItsDelayOrUntilTheCleanUp) {
    for (int round = 0; round < 2; ++round) {
        // A delay of 6 seconds ends between the readings at 5.9 and 6.1 seconds, while -1 stays
        // until SetInActive. The rounds swap the two calls, so a result that depended on their
        // order would show.
        FxPool::SmokeBlack(tank->object, 1, round == 0 ? 6 : -1);
        FxPool::SmokeBlack(tank->object, 1, round == 0 ? -1 : 6);
        RunFor(5900);
        EXPECT_EQ(BusyEffects(), 2);
        RunFor(200);
        EXPECT_EQ(BusyEffects(), 1);
        FxPool::SetInActive();
        EXPECT_EQ(BusyEffects(), 0);
    }
}

TEST_F(MatchView, ASecondHitDoesNotProlongABlink) {
    const auto tower = Template::Load("Interactables/Tower").Instantiate()->GetComponent<InteractableTower>();
    tower->OnStartClient();
    const auto blink = [&] {
        return tower->object->GetComponentInChildren<MeshRenderer>()->SharedMaterial()->GetFloat("_HitBlink");
    };
    tower->hitBlink->Hit();
    RunFor(60);
    // Comes 60 ms after the first hit. At 105 ms the blink has to be over, though this hit is then
    // only 45 ms old; a hit after that starts a new one.
    tower->hitBlink->Hit();
    EXPECT_EQ(blink(), 1);
    RunFor(45);
    EXPECT_EQ(blink(), 0);
    tower->hitBlink->Hit();
    EXPECT_EQ(blink(), 1);
}

TEST_F(MatchView, PartsAndTexturesMoveAtASteadyRate) {
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    const Ref<SceneObject> fan = SceneObject::Create("Fan", holder);
    fan->SetLocalEulerAngles({0, 0, 10});
    // A name without a matching child must be harmless: no error is logged and the other spinner
    // still turns.
    for (const char* part : {"Fan", "Missing"}) {
        const Ref<RotateMesh> spinner = holder->AddComponent<RotateMesh>();
        spinner->linkToMeshName = part;
        spinner->speed = 20;
    }
    const Ref<ScrollUV> scroll = holder->AddComponent<ScrollUV>();
    // A clone, so that scrolling does not change the default material itself.
    scroll->materials = {Material::Default()->Clone()};
    scroll->materials[0]->mainTextureOffset = {0.5f, 0.5f};
    scroll->speedXY = {{0, 0.2f}};
    RunFor(3000);
    // 10 degrees at the start plus 20 a second for 3 seconds make 70.
    EXPECT_NEAR(fan->LocalEulerAngles().z, 70, 0.5);
    // The offset is speed times time, 0.2 * 3 = 0.6, and replaces the starting (0.5, 0.5) instead
    // of adding to it.
    EXPECT_LT(Distance(scroll->materials[0]->mainTextureOffset, Vec2(0, 0.6f)), 0.01);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace hb
