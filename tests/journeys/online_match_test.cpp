#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable.h"
#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "platform/render/camera.h"
#include "tests/journeys/processes.h"

// Matches on the stand-in's game server, played by tapping the arena as a player does.
namespace hb {
namespace {

using namespace Extensions;

/// The one arena for two teams.
constexpr uint16_t kFoundry = 1;
/// A tap this far ahead of the tank keeps it driving, and stays on the screen.
constexpr float kStride = 20;
/// From this near a tank fights what it sees, inside the turrets' range.
constexpr float kReach = 28;

/// Where a point of the arena is on the screen; none when the camera does not show it.
std::optional<Vec2> OnScreen(Vec3 point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Vec3 screen = camera->WorldToScreenPoint(point);
    const Vec2 size = JourneyDriver::ScreenPoint(1, 1);
    if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x > size.x || screen.y > size.y) return {};
    return Vec2{screen.x, screen.y};
}

Vec3 PositionOf(const Interactable& item) { return item.object->Position(); }

/// The nearest living enemy of the local tank among `kinds`, within `range`.
Ref<Interactable> NearestEnemy(TypeInteractable kinds, float range) {
    const Ref<InteractableTank> tank = LocalPlayer::tank;
    Ref<Interactable> nearest;
    for (const Ref<Interactable>& item : Interactable::All()) {
        if (!IsAliveEnemy(item, tank->team) || !IsType(item, kinds)) continue;
        const float distance = Distance(PositionOf(*item), PositionOf(*tank));
        if (distance < range) range = distance, nearest = item;
    }
    return nearest;
}

/// The other real player's tank: scripted players' names begin with "Bot".
Ref<InteractableTank> OtherPlayersTank() {
    for (const Ref<Interactable>& item : Interactable::All()) {
        const Ref<InteractableTank> tank = Interactable::GetTankByNid(item->nid);
        if (tank && tank != LocalPlayer::tank && !tank->playerName.starts_with("Bot")) return tank;
    }
    return {};
}

void EnterMatch(ClientJourney& player) {
    player.TapText("Battle");
    player.WaitUntil("the match to run", [] { return LocalPlayer::tank && GameManager::isGameRunning; }, 90);
}

/// One decision of a player who makes for `goal`: fight an enemy tank that comes near, target the goal once it is in
/// reach, and otherwise tap the ground a little way towards it. Taps on what is already the target are left out.
void PlayOneTap(ClientJourney& player, Vec3 goal, const Ref<Interactable>& goalObject = {}) {
    const Ref<InteractableTank> tank = LocalPlayer::tank;
    if (IsAlive(tank)) {
        const Vec3 from = PositionOf(*tank);
        Ref<Interactable> enemy = NearestEnemy(TypeInteractable::Tank, kReach);
        if (!enemy && goalObject && Distance(goal, from) < kReach) enemy = goalObject;
        const Vec3 point = enemy ? PositionOf(*enemy) : from + Normalized(Flat(goal - from)) * kStride;
        const auto onScreen = OnScreen(point);
        if (onScreen && !(enemy && tank->targetNid == enemy->nid)) player.TapAt(*onScreen);
    }
    player.Wait(0.5F);
}

/// Plays on until the structure has fallen. The tank dies now and then, and respawns on its platform.
void Besiege(ClientJourney& player, const Ref<Interactable>& structure, const std::string& name) {
    bool fightSaved = false;
    const Vec3 at = PositionOf(*structure);
    for (int tap = 0; !IsDead(structure); ++tap) {
        ASSERT_LT(tap, 1500) << name << " still stands";
        PlayOneTap(player, at, structure);
        const Ref<InteractableTank> tank = LocalPlayer::tank;
        if (!fightSaved && tank->targetNid == structure->nid && structure->HealthShare() < 0.8F) {
            player.Screenshot("online-match-" + name);
            fightSaved = true;
        }
    }
}

TEST(Journey, OnlineMatch) {
    GameJourney journey;
    journey.StandIn().Coordinator().Matches().anyArena = kFoundry;
    // The other tanks stand and shoot, so that the player's own taps decide the match.
    journey.StandIn().Games().options.scriptedTanksPlay = false;
    journey.StandIn().Games().options.gametime = 900;
    journey.ToLounge();
    EnterMatch(journey);
    journey.Screenshot("online-match-start");

    const Ref<Interactable> gate = NearestEnemy(TypeInteractable::Gate, 1000);
    const Ref<Interactable> base = NearestEnemy(TypeInteractable::Base, 1000);
    ASSERT_TRUE(gate && base);
    const Vec3 start = PositionOf(*LocalPlayer::tank);
    journey.Wait(0.5F);
    PlayOneTap(journey, PositionOf(*gate));
    journey.Wait(1);
    EXPECT_GT(Distance(PositionOf(*LocalPlayer::tank), start), 5) << "a tap on the ground drives the tank";
    journey.Screenshot("online-match-drive");

    Besiege(journey, gate, "gate");
    Besiege(journey, base, "base");
    journey.WaitUntil("the match to end", [] { return HasAny(GameManager::Instance->bitGame, BitGame::GameOver); });
    journey.Wait(1);
    journey.Screenshot("online-match-won");
    journey.WaitUntil("the lounge", [] { return CanvasManager::loungeMenu->IsActive(); }, 60);
}

TEST(Journey, TwoPlayersSeeEachOtherFight) {
    // Both make for their own side of the middle of the arena, and fight whoever they meet there.
    const auto meetInTheMiddle = [](ClientJourney& player, const std::string& name) {
        const Vec3 goal = Normalized(Flat(PositionOf(*LocalPlayer::tank))) * 12.0F;
        bool fightSaved = false;
        for (int tap = 0; tap < 120; ++tap) {
            PlayOneTap(player, goal);
            const Ref<InteractableTank> other = OtherPlayersTank();
            if (!fightSaved && IsAlive(LocalPlayer::tank) && IsAlive(other) && other->HealthShare() < 0.7F) {
                player.Screenshot("two-players-" + name);
                fightSaved = true;
            }
        }
        EXPECT_TRUE(fightSaved) << "the other player's tank is hit while both live";
    };
    SecondPlayer guest([&](ClientJourney& player) {
        player.ToLounge();
        player.Cue("in the lounge");
        player.WaitForCue("search");
        EnterMatch(player);
        meetInTheMiddle(player, "guest");
        SecondPlayer::StayOnline(player);
    });
    GameJourney journey;
    journey.StandIn().Coordinator().Matches().anyArena = kFoundry;
    journey.StandIn().Games().options.scriptedTanksPlay = false;
    journey.ToLounge();
    guest.Join(journey);
    journey.WaitForCue("in the lounge");
    journey.Cue("search");
    EnterMatch(journey);

    const Ref<InteractableTank> other = OtherPlayersTank();
    ASSERT_TRUE(other) << "the other player's tank is in the match";
    EXPECT_NE(other->team, LocalPlayer::tank->team);
    const Vec3 otherStart = PositionOf(*other);
    meetInTheMiddle(journey, "host");
    EXPECT_GT(Distance(PositionOf(*other), otherStart), 40) << "the other player drives";
    EXPECT_LT(other->HealthShare(), 1) << "the two fight";
    EXPECT_LT(LocalPlayer::tank->HealthShare(), 1);
}

}  // namespace
}  // namespace hb
