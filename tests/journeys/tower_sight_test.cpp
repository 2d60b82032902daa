#include "game/input/local_player.h"
#include "game/structures/interactable_tower.h"
#include "game/tank/interactable_tank.h"
#include "game/tutorial/tutorial_match.h"
#include "net/daemon/network_daemon.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "tests/journeys/game_journey.h"

namespace hb {
namespace {

/// In the tutorial the client chooses the towers' targets itself. A tank of the player's team, of the player's own
/// model and so of the same name, stands between an enemy tower and the player: the tower sees it, not the player.
TEST(Journey, ATowerDoesNotSeeThroughATank) {
    constexpr uint8_t kTower = 16;
    constexpr uint8_t kBlockerNid = 201;
    constexpr Vec3 kHiddenAt{60, 0, 24.5F};
    constexpr Vec3 kBlockerAt{75, 0, 24.5F};

    GameJourney journey({.account = "new"});
    journey.ToLounge();
    journey.TapText("Tutorial");
    journey.WaitForText("Welcome", 30);
    journey.TapText("Okay");
    // Through the tour, to the moment the tank can be driven.
    for (int tap = 0; tap < 10 && !journey.SeesText("Tap here to drive"); ++tap) {
        journey.Wait(1.5F);
        journey.TapAt(JourneyDriver::ScreenPoint(0.5F, 0.5F));
    }
    journey.WaitForText("Tap here to drive");

    const Ref<InteractableTank> player = LocalPlayer::tank;
    GCTankSpawn blocker = tutorial::TankSpawn(static_cast<uint8_t>(player->data.id));
    blocker.nid = kBlockerNid;
    blocker.isLocal = false;
    blocker.user_id = "blocker";
    blocker.username = "Wingman";
    blocker.location = Extensions::ToInt(kBlockerAt);
    NetworkDaemon::Instance->spawner.Spawn(blocker);
    journey.WaitUntil("the other tank", [] { return Interactable::GetByNid(kBlockerNid); }, 5);
    const Ref<Interactable> wingman = Interactable::GetByNid(kBlockerNid);
    ASSERT_EQ(wingman->object->name, player->object->name);
    ASSERT_TRUE(player->agent->Warp(kHiddenAt));

    const Ref<InteractableTower> tower = Interactable::GetByNid(kTower).As<InteractableTower>();
    ASSERT_TRUE(tower);
    bool sawTheWingman = false;
    for (int tick = 0; tick < 60; ++tick) {
        journey.Wait(0.1F);
        ASSERT_NE(tower->targetInteractable, player) << "the tower chose the tank hidden behind the other";
        sawTheWingman = sawTheWingman || tower->targetInteractable == wingman;
    }
    EXPECT_TRUE(sawTheWingman) << "the tower never chose the tank in plain sight";
    EXPECT_FLOAT_EQ(player->health, player->healthMax);
    journey.Screenshot("tower-sight");
}

}  // namespace
}  // namespace hb
