/*
 * Plays the tutorial through simulated touches, from the building of the arena to a fight, and
 * checks what the overlay shows and what the tank does. Start brings up the arena, and Play goes
 * on through the tour until the player has control. Screen positions depend on the camera, so a
 * touch is aimed just before it is fed in. The log is part of the result: some tests demand
 * certain lines, others that no error was written.
 */
#include "abilities/buffs/buff.h"
#include "abilities/framework/ability.h"
#include "core/shell/page_message_box.h"
#include "core/singletons/smb_controller.h"
#include "core/tables/tables.h"
#include "game/game_x.h"
#include "game/input/local_player.h"
#include "game/match/game_manager.h"
#include "game/tank/tank_emote.h"
#include "game/tank/tank_move.h"
#include "game/tutorial/on_boarding.h"
#include "game/tutorial/on_boarding_io.h"
#include "platform/input/input.h"
#include "platform/io/build_info.h"
#include "platform/io/content.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/render/camera.h"
#include "tests/game/tank_fixture.h"

namespace hb {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// The tutorial's logic on bare structures and an overlay without graphics, seen from straight above.
class TutorialTest : public MatchServicesFixture {
protected:
    TutorialTest() {
        Content::AddRoot(std::filesystem::path(BuildInfo::kSourceFolder) / "tests/game/tutorial_content");
        // Lets the input feed begin each frame, so that touches fed in by a test are taken up by
        // the frames that follow.
        FrameLoop::Subscribe(FramePhase::Input, InputFeed::BeginFrame);
        services->AddComponent<SMBController>();
        // Hangs under the services object, which is kept across loads, so the box is still there
        // after a test loads a scene.
        Template::Load("Overlay/PageMessageBox").Instantiate(services);
        RunFrames(5);
    }

    static void Start() {
        OnBoardingIO::Instance->StartOnBoarding(2);
        RunFor(5000);
    }
    /// Starts, and goes through the tour.
    static void Play() {
        Start();
        Time::SetScale(1);
        // Four taps end the tour, and the controls come with the last one.
        for (int step = 0; step < 4; ++step) OnBoarding::Instance->TapSequence();
        SettleAfterHandOver();
    }
    /// The marker and the goal come up with the controls, and hold taps back until they have shown; meanwhile the
    /// camera comes back to the tank, and a point aimed at the screen before would land elsewhere.
    static void SettleAfterHandOver() { RunFor(2000); }

    static Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreenPoint(point)); }
    static void Tap(Vec3 point) {
        // Press and release fall on the same point with no frame between them, which makes a tap
        // and not a held finger.
        InputFeed::Press(OnScreen(point));
        InputFeed::Release(OnScreen(point));
        RunFrames(2);
    }
    // Needs a tank that has arrived, so it is for use after Start has run its course.
    static InteractableTank& Tank() { return *LocalPlayer::tank; }
    static bool Shows(const std::string& panel) { return OnBoarding::Instance->object->Find(panel)->IsActive(); }
};

TEST_F(TutorialTest, BuildsItsArenaAndHandsOverControlAtTheEndOfTheTour) {
    Start();
    ASSERT_TRUE(LocalPlayer::tank);
    EXPECT_EQ(Interactable::All().size(), 17U);
    EXPECT_EQ(OnBoardingIO::Instance->enemyBase->health, 232);
    EXPECT_EQ(Interactable::GetByNid(16)->health, 27);
    EXPECT_EQ(Interactable::GetByNid(18)->health, 27);
    EXPECT_THAT(Tank().object->Position(), IsAbout(Vec3(-31, 0, 0)));

    OnBoarding& overlay = *OnBoarding::Instance;
    overlay.TapSequence();
    RunFor(100);
    EXPECT_GT(overlay.blinkMaterial->GetFloat("_HitBlink"), 0);
    overlay.TapSequence();
    overlay.TapSequence();
    // Three taps into the tour the controls are not there yet, so this touch must neither drive
    // the tank nor close the step.
    Tap({0, 0, 0});
    EXPECT_EQ(overlay.blinkMaterial->GetFloat("_HitBlink"), 0);
    EXPECT_TRUE(Shows("Step2"));
    EXPECT_FALSE(Tank().agent->HasPath());

    overlay.TapSequence();
    Tap({0, 0, 0});
    EXPECT_FALSE(Tank().agent->HasPath()) << "a tap as the controls came, aimed at the tour, drove the tank";
    SettleAfterHandOver();
    Tap({0, 0, 0});
    EXPECT_FALSE(Shows("Step2"));
    EXPECT_TRUE(Tank().agent->HasPath());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(TutorialTest, StartsWithoutRowsThatHaveNoTemplateButNotWithoutPlatforms) {
    // No template is found under this path, so each of the eight places that use row 2 is logged
    // and left out while the start goes on.
    FindRow(PrefabIO::data, &DataPrefab::id, 2)->prefab = "../Tanks/Tank01";
    Start();
    EXPECT_TRUE(LocalPlayer::tank);
    EXPECT_THAT(log.errors, Contains("Prefab not found - id: 2").Times(8));

    Scenes::LoadNow("CanvasGame");
    RunFrames(3);
    // Without row 4 there is no platform to spawn on, so this second start must give up and leave
    // `onBoarding` false. Errors of the first start are still in the log, which is why the check
    // looks for one entry among others.
    std::erase_if(PrefabIO::data, [](const DataPrefab& row) { return row.id == 4; });
    OnBoardingIO::Instance->StartOnBoarding(2);
    RunFrames(3);
    EXPECT_FALSE(GameManager::onBoarding);
    EXPECT_THAT(log.errors, Contains(HasSubstr("without a spawn platform")));
}

TEST_F(TutorialTest, LeavingBeforeTheTankArrivesEndsTheStart) {
    OnBoardingIO::Instance->StartOnBoarding(2);
    // Stops in the middle of the start, before the tank is there. A start that went on after the
    // load would show itself by a tank or by an error.
    RunFor(2000);
    Scenes::LoadNow("CanvasGame");
    RunFor(5000);
    EXPECT_FALSE(LocalPlayer::tank);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(TutorialTest, ATapDrivesOrTargetsAndAHeldFingerSteers) {
    Play();
    InputFeed::Press(OnScreen({0, 0, 30}));
    RunFrames();
    InputFeed::Move(OnScreen({0, 0, -30}));
    // At 400 ms the finger's first point is still the destination, and by 600 ms the new one has
    // been taken. A held finger therefore steers at intervals and not on each frame.
    RunFor(400);
    EXPECT_THAT(Tank().agent->Destination(), IsAbout(Vec3(0, 0, 30)));
    RunFor(200);
    EXPECT_THAT(Tank().agent->Destination(), IsAbout(Vec3(0, 0, -30)));
    InputFeed::Release(OnScreen({0, 0, -30}));
    RunFrames();

    Tap({137, 0, 0});
    EXPECT_EQ(Tank().targetInteractable, OnBoardingIO::Instance->enemyBase);
    // Tapping the base sets a target and leaves the drive as it was, still bound for z = -30.
    EXPECT_THAT(Tank().agent->Destination(), IsAbout(Vec3(0, 0, -30)));
    Tap({0, 0, 120});
    EXPECT_THAT(Tank().agent->Destination(), IsAbout(Vec3(0, 0, 77.5f))) << "the nearest edge of the field";
}

TEST_F(TutorialTest, AFightBringsUpTheHintsAndSoDoesASecondTry) {
    // The second pass shows that hints shown and settled in the first one come up again in a new
    // game.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Play();
        Tank().health = 101;
        // Puts the tank within reach of the enemy, so that within 6 s the base has lost health and
        // a tower has hit the tank.
        Tank().agent->Warp({115, 0, 18});
        RunFor(6000);
        EXPECT_LT(OnBoardingIO::Instance->enemyBase->health, 232);
        // Both hints are due; they take turns in one place, and the one covered comes back.
        EXPECT_NE(Shows("Repair"), Shows("Abilities")) << "a tower has hit the tank, and the hints lie over each other";
        // Using ability 43 settles the abilities hint and leaves the repair hint showing; ability
        // 53 then settles that one too.
        Ability::Find(Tank().nid, 43)->ServerActionUse({});
        EXPECT_TRUE(Shows("Repair")) << "a tower has hit the tank";
        EXPECT_FALSE(Shows("Abilities"));
        Ability::Find(Tank().nid, 53)->ServerActionUse({});
        EXPECT_FALSE(Shows("Repair") || Shows("Abilities"));

        Scenes::LoadNow("CanvasGame");
        RunFrames(3);
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(TutorialTest, TheClientEndsAndCancelsItsOwnCasts) {
    // Set before Play, which spawns the tank that loads this row. The cast then takes a second, so
    // there is time to cancel it.
    AbilityRow(46).casttime = 1;
    Play();
    const Ref<Ability> homing = Ability::Find(Tank().nid, 46);
    homing->ServerActionUse({});
    EXPECT_EQ(homing->State(), AbilityState::Casting);
    homing->ServerCancelCasting();
    EXPECT_EQ(homing->State(), AbilityState::Ready);
    homing->ServerActionUse({});
    // Just past the second that the cast takes. The comparison goes by enum order, so the state
    // has to be one behind Casting.
    RunFor(1030);
    EXPECT_GT(homing->State(), AbilityState::Casting);

    Tank().tankEmote->Server_Emote(1);
    // The second emote must not repeat the notice, hence one line for two calls.
    Tank().tankEmote->Server_Emote(1);
    EXPECT_THAT(log.lines, Contains("<b>TANK_EMOTE</b> command ignored in OnBoarding state").Times(1));
}

TEST_F(TutorialTest, BuffsActOnTheTank) {
    Play();
    const Ref<Buff> buff = Tank().object->AddComponent<Buff>();
    buff->MoveSpeedFactor = 1.5f;
    buff->DamagePerSecond = 5;
    buff->Stun = true;
    buff->Duration = 2.5f;
    // Still within the buff's 2.5 s, so the speed is 16 * 1.5 = 24 and the stun is on.
    RunFor(2400);
    EXPECT_EQ(Tank().agent->speed, 24);
    EXPECT_EQ(Tank().bit, BitInteractable::Stunned);
    RunFor(1000);
    EXPECT_EQ(Tank().agent->speed, 16);
    EXPECT_EQ(Tank().bit, BitInteractable::None);
    // 5 a second for 2.5 s would be 12.5, but the loss is 10: damage falls in whole steps of 5,
    // and the half second left over adds none.
    EXPECT_EQ(Tank().health, Tank().healthMax - 10);
}

}  // namespace
}  // namespace hb
