#include "core/shell/message_manager.h"
#include "game/input/input_reciever_component.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "game/tutorial/on_boarding.h"
#include "game/tutorial/on_boarding_io.h"
#include "platform/async/clock.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/widget.h"
#include "presentation/hud/health_bar_manager.h"
#include "presentation/hud/target_ui.h"
#include "presentation/pages/page_game.h"
#include "presentation/pages/page_game_countdown.h"
#include "tests/journeys/hud_checks.h"
#include "tests/journeys/processes.h"
#include "tests/support/screen_search.h"

namespace hb {
namespace {

using testing::IsEmpty;

/// At most one hint shows, whole, and below the tank: clear of the clock, the enemy's structures and their bars,
/// which lie ahead of it.
void ExpectHintsInTheirPlace(const std::string& shot) {
    int shown = 0;
    for (const Ref<SceneObject>& panel : OnBoarding::Instance->gamneObjectOverlay) {
        if (!IsShown(*panel)) continue;
        ++shown;
        const std::optional<Vec2> top = ScreenPositionOf(*panel, {0.5f, 1});
        ASSERT_TRUE(top) << shot;
        const Vec3 tank = Camera::Main()->WorldToScreenPoint(LocalPlayer::tank->object->Position());
        EXPECT_LT(top->y, tank.y) << shot << ": a hint reaches up over the tank";
    }
    EXPECT_LE(shown, 1) << shot << ": hints lie over each other";
}

/// The tap-here markers stand on open ground, so that a tap on a structure never lands on one.
void ExpectTapHereOnOpenGround(const std::string& shot) {
    const Ref<SceneObject> canvas = OnBoarding::Instance->tapHereCanvas;
    if (!canvas->IsActiveInHierarchy()) return;
    for (const Ref<SceneObject>& marker : canvas->Children()) {
        const std::optional<Vec2> centre = IsShown(*marker) ? ScreenPositionOf(*marker) : std::nullopt;
        if (!centre) continue;
        const std::optional<Vec3> ground = InputRecieverComponent::GetClickWorldPosition(*centre);
        ASSERT_TRUE(ground) << shot << ": a marker off the arena";
        Interactable::OnEach([&](Interactable& each) {
            if (!HasAny(each.type, TypeInteractable::Structure)) return;
            EXPECT_GT(Distance(Flat(each.object->Position()), Flat(*ground)), 10)
                << shot << ": a marker on " << int{each.nid};
        });
    }
}

/// The tap-here marker stays off the tank's name and health, also as the tank drives up to it.
void ExpectTapHereOffTheTank(const std::string& shot) {
    const Ref<SceneObject> canvas = OnBoarding::Instance->tapHereCanvas;
    if (!canvas->IsActiveInHierarchy() || !LocalPlayer::tank) return;
    const std::optional<Area> bar = BarAreaOf(LocalPlayer::tank->nid);
    for (const Ref<SceneObject>& marker : canvas->Children()) {
        const std::optional<Area> ring = ShownAreaOf(*marker);
        EXPECT_FALSE(ring && bar && Covers(*ring, *bar)) << shot << ": the marker lies over the tank's name";
    }
}

/// A tap-here marker's label points its arrow at the ring where the tap goes, wherever the label lies.
void ExpectTapHereArrowsOnTheirRings(const std::string& shot) {
    const Ref<SceneObject> canvas = OnBoarding::Instance->tapHereCanvas;
    if (!canvas->IsActiveInHierarchy()) return;
    for (const Ref<SceneObject>& marker : canvas->Children()) {
        const Ref<SceneObject> arrow = marker->Find("Label/Arrow");
        if (!arrow || !IsShown(*arrow) || !IsShown(*marker)) continue;
        const std::optional<Vec2> tip = ScreenPositionOf(*arrow, {0.5f, 1});
        const std::optional<Vec2> tail = ScreenPositionOf(*arrow, {0.5f, 0});
        const std::optional<Vec2> ring = ScreenPositionOf(*marker);
        ASSERT_TRUE(tip && tail && ring) << shot;
        const float aim = glm::dot(Normalized(*tip - *tail), Normalized(*ring - *tail));
        EXPECT_GT(aim, 0.9f) << shot << ": the arrow of " << marker->Path() << " points away from its ring";
    }
}

/// While a step of the tour shows, a tap anywhere moves it on, unless it lands on a control that is drawn live, which
/// takes it itself: no spot of the screen swallows a tap for something that does not show or cannot be used.
void ExpectTourTapsTaken(const std::string& shot) {
    constexpr int kAcross = 12, kUp = 20;
    for (int column = 0; column < kAcross; ++column) {
        for (int row = 0; row < kUp; ++row) {
            const Vec2 point = JourneyDriver::ScreenPoint((column + 0.5f) / kAcross, (row + 0.5f) / kUp);
            const Ref<SceneObject> hit = EventSystem::ObjectAt(point);
            if (hit && hit == OnBoarding::Instance->background) continue;
            Ref<Widget> control;
            for (Ref<SceneObject> at = hit; at && !control; at = at->Parent()) control = at->GetComponent<Widget>();
            EXPECT_TRUE(control && control->IsInteractable() && IsShown(*control->object))
                << shot << ": a tap at " << point.x << ", " << point.y << " lands on "
                << (hit ? hit->Path() : "nothing");
        }
    }
}

void Look(GameJourney& journey, const std::string& shot) {
    ExpectMiniMapOverTheArena(journey, shot);
    journey.Screenshot(shot);
    ExpectHintsInTheirPlace(shot);
    ExpectTapHereOnOpenGround(shot);
    ExpectTapHereOffTheTank(shot);
    ExpectTapHereArrowsOnTheirRings(shot);
    ExpectBoxInFront(shot);
    ExpectBarsClear(shot);
    ExpectTeamColours(shot);
    ExpectPanelsApart(shot);
    ExpectPanelTextsLegible(shot);
    ExpectTutorialPanelsOffTheStructureBars(shot);
}

/// A newcomer in the tutorial, who does what the panels say. Positions on the arena are turned into the point of the
/// screen that shows them, as the player would find them there.
class Newcomer {
public:
    /// Inside the gun's range, where a newcomer would stop.
    static constexpr float kCloseRange = 31;

    explicit Newcomer(GameJourney& journey) : journey(journey) {}

    /// From the start page through the welcome and the tour, to the moment the tank can be driven.
    void StartTheTutorial(const std::string& shots) {
        journey.TapText("Tutorial");
        journey.WaitForText("Welcome", 30);
        journey.Screenshot(shots + "-welcome");
        journey.TapText("Okay");
        for (const auto& [step, panel] :
             {std::pair{"The enemy base", "EnemyBase"}, {"Its defences", "Defences"}, {"Your tank", "OwnSide"}}) {
            journey.WaitForText(step);
            // The panel keeps off the bars all the while the camera flies, not only once it has come to rest.
            for (int moment = 0; moment < 6; ++moment) {
                journey.Wait(0.25f);
                ExpectBarsClear(shots + "-tour-" + Slug(step) + ", moment " + std::to_string(moment));
            }
            Look(journey, shots + "-tour-" + Slug(step));
            ExpectTourTapsTaken(shots + "-tour-" + Slug(step));
            // The button hangs from the panel's lower edge, clear of the words above it.
            const std::string path = std::string("Tutorial/Tour/") + panel;
            EXPECT_GE(
                journey.PositionOf(path + "/Words/Text", {0.5f, 0}).y - journey.PositionOf(path + "/Next", {0.5f, 1}).y,
                12)
                << step;
            journey.TapAt(JourneyDriver::ScreenPoint(0.5f, 0.5f));
        }
        journey.WaitForText("Tap here to drive");
        Look(journey, shots + "-tap-here");
        // The quit box lies over the marker and the goal's hint.
        journey.Tap("Quit");
        journey.WaitForText("Do you really want to Quit On Boarding premature?");
        journey.Screenshot(shots + "-quit");
        ExpectBoxInFront(shots + "-quit");
        journey.TapText("Cancel");
        journey.WaitForTextGone("Do you really want to Quit On Boarding premature?");
    }

    /// The first drive, where the marker says, after which the way on must still be told.
    void TapHereToDrive(const std::string& shot) {
        const Vec3 start = Tank().object->Position();
        journey.Tap("Tutorial/TapHere/Drive");
        journey.WaitForText("Good!", 1);
        Look(journey, shot);
        journey.WaitUntil("the tank to drive off", [&] { return Distance(Tank().object->Position(), start) > 10; }, 5);
        journey.Wait(3);
        const std::vector<std::string> texts = journey.VisibleTexts();
        EXPECT_TRUE(std::ranges::any_of(texts, [](const std::string& text) {
            return text.find("gate") != std::string::npos;
        })) << "nothing says where to go after the first drive";
    }

    /// Before taking the marker's way, a drive back towards the own base, which leaves the marker far ahead, up
    /// under the clock, and brings the tank up under the goal's hint.
    void DriveBackFirst(const std::string& shots) {
        for (int leg = 0; leg < 2; ++leg) {
            const Vec3 goal = Tank().object->Position() + Vec3(-12, 0, 0);
            TapOnArena(goal);
            for (int moment = 0; moment < 4; ++moment) {
                journey.Wait(0.5f);
                Look(journey, shots + "-" + std::to_string(leg) + "-" + std::to_string(moment));
            }
        }
        EXPECT_TRUE(OnBoarding::Instance->tapHereCanvas->IsActiveInHierarchy()) << shots << ": the marker went";
    }

    /// A tap behind the tank, which the tutorial calls the wrong way while the goal still shows.
    void DriveTheWrongWay(const std::string& shot) {
        TapOnArena(Tank().object->Position() + Vec3(-20, 0, 0));
        journey.WaitForText("Wrong way!", 5);
        Look(journey, shot);
    }

    /// Taps the ground on the way to `goal` until the tank is there.
    void DriveTo(Vec3 goal, float nearEnough = 8) {
        for (int tap = 0; tap < 30 && Distance(Tank().object->Position(), goal) > nearEnough; ++tap) {
            const Vec3 from = Tank().object->Position();
            // The camera shows some 30 units around the tank: the next tap goes no farther.
            const Vec3 step = from + Normalized(goal - from) * std::min(25.0f, Distance(from, goal));
            TapOnArena(step);
            journey.WaitUntil("the tank to arrive", [&] { return Distance(Tank().object->Position(), step) < 7; }, 8);
        }
    }

    /// Drives up against a structure, as the goal asks of the gate, and taps it once there. A tap so near it would
    /// pick it as the target, so the finger goes down on the ground before it and is held, dragged on to its foot. From
    /// the first frame to the one in which it falls to the tank's gun, its health shows, clear of the tank's name and
    /// health, which would lie just where its bar is; once it has fallen, its bar goes with it.
    void DriveUpTo(std::uint8_t nid, const std::string& shot) {
        constexpr float kPressed = 10, kHeld = 1, kUpAgainst = 5;
        constexpr int kMostFrames = 1500, kHeldFrames = 40;
        const Ref<Interactable> target = Interactable::GetByNid(nid);
        const Vec3 at = target->object->Position();
        const Vec3 back = Normalized(Flat(Tank().object->Position() - at));
        journey.Press(ScreenPointOf(at + back * kPressed));
        journey.MoveTo(ScreenPointOf(at + back * kHeld));
        bool there = false;
        Vec3 last = Tank().object->Position();
        for (int frame = 0; frame < kMostFrames && Extensions::IsAlive(target); ++frame) {
            journey.Step();
            if (!Extensions::IsAlive(target)) break;
            if (!testing::Test::HasFailure()) {
                const std::string moment = fmt::format("{}, frame {}", shot, frame);
                EXPECT_TRUE(BarAreaOf(nid))
                    << moment << ": the bar of " << int{nid} << " does not show while it stands";
                ExpectBarsClear(moment);
            }
            // Up against it, or as near as the way lets it, the player lifts the finger, looks, and taps.
            const bool still = Distance(Tank().object->Position(), last) < 0.01f;
            last = Tank().object->Position();
            const bool upAgainst = Distance(Flat(Tank().object->Position()), Flat(at)) < kUpAgainst;
            if (!there && (upAgainst || (frame > kHeldFrames && still))) {
                there = true;
                journey.Release();
                Look(journey, shot);
                TapOnArena(at);
            }
        }
        if (!there) journey.Release();
        ASSERT_FALSE(Extensions::IsAlive(target)) << shot << ": " << int{nid} << " stands after the drive";
        EXPECT_TRUE(there) << shot << ": " << int{nid} << " fell before the tank came up to it";
        journey.Step();
        EXPECT_FALSE(BarAreaOf(nid)) << shot << ": the bar of " << int{nid} << " outlives it";
        Look(journey, shot + "-fallen");
    }

    /// Taps an enemy structure and waits while the tank's gun takes it down.
    void Destroy(Interactable& target, float seconds) {
        const Vec3 at = target.object->Position();
        DriveTo(at + Normalized(Tank().object->Position() - at) * kCloseRange);
        TapOnArena(target.object->Position());
        journey.Step(2);
        EXPECT_EQ(TargetUI::Instance->transformFX->Parent(), target.object) << "the tapped target is not marked";
        journey.WaitUntil("the target to fall", [&] { return !Extensions::IsAlive(&target); }, seconds);
        journey.Step(1);
        EXPECT_FALSE(TargetUI::Instance->transformFX->IsActive()) << "the marker stays on a fallen target";
    }

    void TapOnArena(Vec3 point) { journey.TapAt(ScreenPointOf(point)); }
    static Vec2 ScreenPointOf(Vec3 point) { return Vec2(Camera::Main()->WorldToScreenPoint(point)); }

    static InteractableTank& Tank() { return *LocalPlayer::tank; }
    static Interactable& EnemyBase() { return *OnBoardingIO::Instance->enemyBase; }
    static Interactable& Structure(std::uint8_t nid) { return *Interactable::GetByNid(nid); }

private:
    static std::string Slug(std::string text) {
        std::ranges::replace(text, ' ', '-');
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    }

    GameJourney& journey;
};

/// The gate and towers of team B, and where to stand to shoot at the base.
constexpr std::uint8_t kEnemyGate = 18;
constexpr std::array<std::uint8_t, 2> kEnemyTowers{16, 17};
constexpr Vec3 kBeforeTheGate{62, 0, 0};
constexpr Vec3 kBeforeTheBase{95, 0, 0};

/// How long a panel that comes back pulses.
constexpr float kPulseSeconds = 1.1f;

void WinTheTutorial(GameJourney& journey, const std::string& shots) {
    const float start = Time::Now();
    Newcomer player(journey);
    // The tutorial's structures are weak, but whole: their bars start full.
    for (const std::uint8_t nid : {kEnemyGate, kEnemyTowers[0], kEnemyTowers[1], Newcomer::EnemyBase().nid})
        EXPECT_FLOAT_EQ(HealthBarManager::floatingBars.at(nid).image->fillAmount, 1) << "the bar of " << int{nid};
    player.DriveBackFirst(shots + "-back-home");
    player.TapHereToDrive(shots + "-good");
    player.DriveTheWrongWay(shots + "-wrong-way");
    player.DriveTo(kBeforeTheGate);
    Look(journey, shots + "-at-the-gate");
    player.Destroy(Newcomer::Structure(kEnemyGate), 20);

    // As the tour says: the towers first, then the base. The hints come when they come, and are followed.
    // The towers must hurt the tank on the way, and the repair kit must mend it.
    bool usedAbility = false;
    bool repaired = false;
    const auto followHints = [&] {
        if (!repaired && journey.SeesText("You are hit!")) {
            Look(journey, shots + "-repair-hint");
            const float hurt = Newcomer::Tank().health;
            journey.TapText("Repair");
            journey.WaitForText("Well Done");
            // The goal comes back in its place, with a pulse that may reach over the praise for a moment.
            journey.Wait(kPulseSeconds);
            Look(journey, shots + "-repaired");
            EXPECT_GT(Newcomer::Tank().health, hurt) << "the repair mended nothing";
            EXPECT_FALSE(journey.SeesText("You are hit!"));
            repaired = true;
        }
        if (journey.SeesText("Hit harder")) {
            // It comes with a pulse, which may reach towards the ability bar below it for a moment.
            journey.Wait(kPulseSeconds);
            Look(journey, shots + "-abilities-hint");
            journey.TapText("Plasma Beam");
            journey.WaitForText("You doing good", 3);
            journey.Wait(kPulseSeconds);
            Look(journey, shots + "-ability-used");
            usedAbility = true;
        }
    };
    for (const std::uint8_t tower : kEnemyTowers) {
        player.Destroy(Newcomer::Structure(tower), 20);
        followHints();
    }
    player.DriveTo(kBeforeTheBase);
    player.TapOnArena(Newcomer::EnemyBase().object->Position());
    bool lastSeconds = false;
    for (int tick = 0; tick < 600 && !journey.SeesText("Congratulation") && !journey.SeesText("You Failed"); ++tick) {
        followHints();
        // The clock comes to its last thirty seconds while the game-over panel shows.
        if (!lastSeconds && journey.SeesText("Game Over")) {
            PageGame::pageGameCountdown->secondsToZero = 31;
            lastSeconds = true;
        }
        journey.Wait(0.1f);
    }
    EXPECT_TRUE(usedAbility) << "the abilities hint never showed";
    EXPECT_TRUE(repaired) << "the repair hint never showed";
    EXPECT_TRUE(lastSeconds) << "the game-over panel never showed";
    journey.WaitForText("Congratulation", 60);
    // The clock gives three minutes.
    EXPECT_LT(Time::Now() - start, 120);
    journey.Screenshot(shots + "-won");
    // Once the tutorial is won, no hint comes any more: none lies under the box.
    for (const Ref<SceneObject>& hint : OnBoarding::Instance->gamneObjectOverlay)
        EXPECT_FALSE(IsShown(*hint)) << shots << ": " << hint->Path() << " shows after the win";
    journey.TapText("Okay");
    journey.WaitForText("Battle", 30);
    journey.Screenshot(shots + "-lounge");
    EXPECT_FALSE(journey.SeesText("Tutorial"));
}

TEST(Journey, Tutorial) {
    TempDataFolder folder;
    InFreshProcess([&] {
        GameJourney journey({.account = "new", .folder = folder.path});
        journey.ToLounge();
        journey.Screenshot("tutorial-start-page");
        ASSERT_FALSE(journey.SeesText("Battle"));
        Newcomer(journey).StartTheTutorial("tutorial");
        WinTheTutorial(journey, "tutorial");
    });

    GameJourney journey({.folder = folder.path, .secondsLater = 60});
    journey.ToLounge();
    journey.WaitForText("Battle");
    EXPECT_FALSE(journey.SeesText("Tutorial"));
}

void PlayTheTutorialOn(const JourneyOptions& screen, const std::string& shots) {
    GameJourney journey({.account = "new", .screen = screen});
    journey.ToLounge();
    Newcomer(journey).StartTheTutorial(shots);
    WinTheTutorial(journey, shots);
}

TEST(Journey, TutorialOnATallPhone) { PlayTheTutorialOn(kTallPhone, "tutorial-tall"); }
TEST(Journey, TutorialOnATablet) { PlayTheTutorialOn(kTablet, "tutorial-tablet"); }

/// The tank stands, spot by spot, all along the front of its own defences, which lie just below it under the goal's
/// hint, and then of the enemy's, whose bars slide under the clock and the minimap as the camera follows. In no frame
/// does the hint touch the tank, nor a structure's bar lie over another's.
void StandAlongTheDefences(const JourneyOptions& screen, const std::string& shots) {
    GameJourney journey({.account = "new", .screen = screen});
    journey.ToLounge();
    Newcomer(journey).StartTheTutorial(shots);
    const Ref<NavMeshAgent> agent = Newcomer::Tank().agent;
    const auto failures = [] {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    // Each row of spots stops at its first failing frame, which it saves.
    const auto standAlong = [&](const std::vector<std::pair<Vec3, std::string>>& spots, const std::string& shot) {
        const int before = failures();
        for (const auto& [point, where] : spots) {
            agent->Warp(point);
            for (int frame = 0; frame < 3 && failures() == before; ++frame) {
                journey.Step();
                ExpectBarsClear(shots + ": " + where);
                ExpectPanelsApart(shots + ": " + where);
            }
            if (failures() != before) break;
        }
        // Just before its own walls, the hint may find no room below the tank: it goes above it then, where nothing
        // of the enemy's is near.
        journey.Screenshot(shot);
    };
    std::optional<Vec3> ownGate;
    Interactable::OnEach([&](Interactable& each) {
        if (HasAny(each.type, TypeInteractable::Gate) && each.team == TypeTeam::A) ownGate = each.object->Position();
    });
    ASSERT_TRUE(ownGate) << shots;
    std::vector<std::pair<Vec3, std::string>> spots;
    const Vec3 enemyGate = Newcomer::Structure(kEnemyGate).object->Position();
    for (float across = -36; across <= 36; across += 6) {
        for (float ahead = 24; ahead <= 50; ahead += 2)
            spots.emplace_back(enemyGate + Vec3(-ahead, 0, across),
                               fmt::format("{}, {} before the enemy gate", across, ahead));
    }
    standAlong(spots, shots + "-before-the-enemy-gate");
    spots.clear();
    // With a warning of two lines to find a place for as well.
    MessageManager::Set("<color=orange>Your base is under attack</color>\n<color=green>80%</color>", 5);
    for (float ahead = 10; ahead <= 45; ahead += 1)
        spots.emplace_back(*ownGate + Vec3(ahead, 0, 0), fmt::format("{} before the own gate", ahead));
    standAlong(spots, shots + "-before-the-own-gate");
    // Back where the hint keeps below the tank, clear of the enemy's defences ahead.
    agent->Warp(enemyGate + Vec3(-44, 0, 0));
    journey.Wait(0.2F);
    Look(journey, shots + "-facing-the-enemy-gate");
}

TEST(Journey, TutorialAlongTheDefences) { StandAlongTheDefences(kPhone, "tutorial-defences"); }
TEST(Journey, TutorialAlongTheDefencesOnATallPhone) { StandAlongTheDefences(kTallPhone, "tutorial-defences-tall"); }
TEST(Journey, TutorialAlongTheDefencesOnATablet) { StandAlongTheDefences(kTablet, "tutorial-defences-tablet"); }

/// The newcomer drives right up against the enemy gate, where the tank's name and health would lie on the gate's bar,
/// and brings it down from there.
void DriveUpToTheGate(const JourneyOptions& screen, const std::string& shots) {
    GameJourney journey({.account = "new", .screen = screen});
    journey.ToLounge();
    Newcomer player(journey);
    player.StartTheTutorial(shots);
    player.DriveTo(kBeforeTheGate);
    player.DriveUpTo(kEnemyGate, shots + "-up-at-the-gate");
}

TEST(Journey, TutorialUpAtTheGate) { DriveUpToTheGate(kPhone, "tutorial-gate"); }
TEST(Journey, TutorialUpAtTheGateOnATallPhone) { DriveUpToTheGate(kTallPhone, "tutorial-gate-tall"); }
TEST(Journey, TutorialUpAtTheGateOnATablet) { DriveUpToTheGate(kTablet, "tutorial-gate-tablet"); }

/// A newcomer who taps in quick bursts, as on a first start. No step of the tour goes unread, a tap made before the
/// player could have read one is not replayed into the arena afterwards, and the exit takes its tap all along.
TEST(Journey, TutorialTourUnderQuickTaps) {
    GameJourney journey({.account = "new", .screen = kTallPhone});
    journey.ToLounge();
    journey.TapText("Tutorial");
    journey.WaitForText("Welcome", 30);
    const Vec2 okay = journey.PositionOf("PageMessageBox/Panel/Buttons/Okay");
    const auto burst = [&](Vec2 at, int taps) {
        for (int tap = 0; tap < taps; ++tap) {
            journey.TapAt(at);
            journey.Wait(0.05F);
        }
    };
    // A double tap on the welcome's button: the second lands as the camera sets off for the enemy base.
    journey.TapText("Okay");
    journey.Wait(0.1F);
    journey.TapAt(okay);
    journey.WaitForText("The enemy base");
    journey.Screenshot("tutorial-quick-taps-enemy-base");
    // Taps that come in with the step are held back, and keep it held while they go on.
    const Vec2 middle = JourneyDriver::ScreenPoint(0.5F, 0.5F);
    burst(middle, 6);
    journey.Wait(0.3F);
    journey.Screenshot("tutorial-quick-taps-burst");
    EXPECT_TRUE(journey.SeesText("The enemy base"));
    EXPECT_FALSE(journey.SeesText("Its defences"));

    // The exit is drawn live over the tour, and opens its box; the step waits behind it.
    journey.Tap("PageGame/TopBar/Quit");
    journey.WaitForText("Do you really want to Quit On Boarding premature?");
    journey.Screenshot("tutorial-quick-taps-quit");
    ExpectBoxInFront("tutorial-quick-taps-quit");
    EXPECT_TRUE(journey.SeesText("The enemy base"));
    journey.TapText("Cancel");
    journey.WaitForTextGone("Do you really want to Quit On Boarding premature?");
    EXPECT_TRUE(journey.SeesText("The enemy base"));

    // Read, a step takes the tap that moves the tour on, whatever the finger does while the camera flies.
    journey.Wait(1);
    journey.TapAt(middle);
    burst(middle, 3);
    journey.WaitForText("Its defences");
    EXPECT_FALSE(journey.SeesText("The enemy base"));
    journey.Wait(1);
    journey.TapAt(middle);
    journey.WaitForText("Your tank");
    journey.Wait(1);
    journey.Screenshot("tutorial-quick-taps-your-tank");

    // The tap that hands the controls over comes in a burst; the rest of it drives nothing.
    const Vec3 start = LocalPlayer::tank->object->Position();
    burst(middle, 6);
    journey.Wait(1);
    journey.Screenshot("tutorial-quick-taps-handed-over");
    EXPECT_TRUE(journey.SeesText("Tap here to drive"));
    EXPECT_FALSE(journey.SeesText("Wrong way!"));
    EXPECT_LT(Distance(LocalPlayer::tank->object->Position(), start), 0.5F) << "held taps drove the tank";

    // Once the finger has rested, taps drive again.
    journey.Tap("Tutorial/TapHere/Drive");
    journey.WaitForText("Good!", 1);
    journey.WaitUntil(
        "the tank to drive off", [&] { return Distance(LocalPlayer::tank->object->Position(), start) > 5; }, 5);
}

TEST(Journey, TutorialFailedAndTriedAgain) {
    GameJourney journey({.account = "new"});
    journey.ToLounge();
    Newcomer player(journey);
    player.StartTheTutorial("tutorial-again");
    // The newcomer only looks around, and the clock runs out.
    journey.WaitForText("Hurry!", 170);
    Look(journey, "tutorial-again-thirty-seconds");
    journey.WaitForText("Time Out", 40);
    journey.Screenshot("tutorial-again-failed");
    journey.TapText("Okay");
    journey.WaitForText("Tutorial", 30);
    EXPECT_FALSE(journey.SeesText("Battle"));

    player.StartTheTutorial("tutorial-again-second");
    WinTheTutorial(journey, "tutorial-again");
}

/// When, against the finger that taps Repair, the towers' last hit lands.
enum class LastHit : std::uint8_t {
    /// In the frame in which the finger lands.
    AsTheFingerLands,
    /// While the finger is down, in a frame that is slow to bring the wreck and the box up.
    UnderTheFingerInASlowFrame,
    /// Just before the finger lands, which it does in the box's first frame.
    JustBefore,
};

/// A newcomer under fire keeps tapping Repair, at an unhurried pace, as the tank dies: the box that says so comes up
/// under the finger and stays to be read, whatever those taps land on. Once the finger has rested, a tap outside the
/// box is its button, which leaves the tutorial.
void FailUnderATappingFinger(const JourneyOptions& screen, const std::string& shots) {
    constexpr float kTapPause = 0.45F;
    constexpr int kTapsOn = 6;
    constexpr int kSlowFrameMs = 700;
    GameJourney journey({.account = "new", .screen = screen});
    journey.ToLounge();
    Newcomer player(journey);
    for (const auto& [hit, name] : {std::pair{LastHit::AsTheFingerLands, "as-it-lands"},
                                    {LastHit::UnderTheFingerInASlowFrame, "under-the-finger"},
                                    {LastHit::JustBefore, "just-before"}}) {
        const std::string shot = shots + "-" + name;
        player.StartTheTutorial(shot);
        InteractableTank& tank = Newcomer::Tank();
        // The towers' hits, as they land on a tank in their yard.
        const auto towerHit = [&](float damage) { tank.Damage(damage, kEnemyTowers[0], nullptr); };
        towerHit(tank.health - 5);
        journey.WaitForText("You are hit!", 1);
        const Vec2 repair = journey.PositionOf("Repair");

        switch (hit) {
            case LastHit::AsTheFingerLands:
                InputFeed::Press(repair);
                towerHit(tank.health);
                journey.Step();
                journey.Release();
                break;
            case LastHit::UnderTheFingerInASlowFrame:
                journey.Press(repair);
                towerHit(tank.health);
                Clock::Advance(kSlowFrameMs);
                journey.Step();
                journey.Release();
                break;
            case LastHit::JustBefore:
                towerHit(tank.health);
                journey.Step();
                journey.TapAt(repair);
                break;
        }
        ASSERT_FALSE(Extensions::IsAlive(&tank)) << shot;
        for (int tap = 0; tap < kTapsOn; ++tap) {
            journey.Wait(kTapPause);
            journey.TapAt(repair);
            ASSERT_TRUE(journey.SeesText("You Failed")) << shot << ": the box went under tap " << tap;
        }
        journey.Screenshot(shot + "-failed");
        ExpectBoxInFront(shot + "-failed");

        journey.Wait(EventSystem::kRestSeconds);
        journey.TapAt(repair);
        journey.WaitForText("Tutorial", 30);
        EXPECT_FALSE(journey.SeesText("You Failed")) << shot;
    }
}

TEST(Journey, TutorialFailedUnderATappingFinger) { FailUnderATappingFinger(kPhone, "tutorial-tapping"); }
TEST(Journey, TutorialFailedUnderATappingFingerOnATallPhone) {
    FailUnderATappingFinger(kTallPhone, "tutorial-tapping-tall");
}
TEST(Journey, TutorialFailedUnderATappingFingerOnATablet) {
    FailUnderATappingFinger(kTablet, "tutorial-tapping-tablet");
}

TEST(Journey, TutorialStraightAtTheBase) {
    GameJourney journey({.account = "new"});
    journey.ToLounge();
    Newcomer player(journey);
    player.StartTheTutorial("tutorial-straight");
    // Ground taps straight at the base, past the towers; of the hints only the buttons they name are tapped. Such a
    // newcomer may lose, but not within seconds of coming under fire.
    std::optional<float> firstHit;
    for (int tick = 0; tick < 900 && !journey.SeesText("Congratulation") && !journey.SeesText("You Failed"); ++tick) {
        if (!firstHit && Newcomer::Tank().health < Newcomer::Tank().healthMax) {
            firstHit = Time::Now();
            journey.Step(1);
            EXPECT_FALSE(OnBoarding::Instance->tapHereCanvas->IsActiveInHierarchy()) << "the marker stays under fire";
            Look(journey, "tutorial-straight-first-hit");
        }
        if (journey.SeesText("You are hit!")) journey.TapText("Repair");
        if (journey.SeesText("Hit harder")) journey.TapText("Rocket");
        if (tick < 50) ExpectTapHereOffTheTank("tutorial-straight, tick " + std::to_string(tick));
        if (tick % 10 == 0) {
            const Vec3 from = Newcomer::Tank().object->Position();
            const Vec3 base = Newcomer::EnemyBase().object->Position();
            // The first tap lands past the marker, so that the tank drives through it.
            const float ahead = tick == 0 ? 40.0f : 25.0f;
            player.TapOnArena(from + Normalized(base - from) * std::min(ahead, Distance(from, base)));
        }
        journey.Wait(0.1f);
    }
    Look(journey, "tutorial-straight-end");
    ASSERT_TRUE(firstHit) << "the towers never fired";
    if (journey.SeesText("You Failed"))
        EXPECT_GT(Time::Now() - *firstHit, 15) << "died within seconds of the first hit";
}

}  // namespace
}  // namespace hb
