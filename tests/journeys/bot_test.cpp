/*
 * Lets one AI-driven tank play an attack in a match that the client runs alone, and follows it
 * from standing still to damaging an enemy structure. LocalMatch opens the match and spawns the
 * structures, SpawnTank adds the tank, and BotHost gives it a mind that stays idle until
 * BotAiSwitch is turned on. The later waits build on each other: a path, the front line, a target,
 * then lost health. The match state sits in statics, which are filled before the scenes load.
 */
#include "core/tables/tables.h"
#include "game/match/game_manager.h"
#include "game/structures/interactable_spawn.h"
#include "game/structures/interactable_structure.h"
#include "game/tutorial/tutorial_match.h"
#include "net/daemon/network_daemon.h"
#include "net/dispatch/game_control.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/scene/scenes.h"
#include "presentation/camera/camera_manager.h"
#include "tests/ai/bot_host.h"
#include "tests/game/tank_fixture.h"
#include "tests/journeys/game_journey.h"

namespace hb {
namespace {

constexpr std::uint8_t kBotNid = 201;
/// A missile tank.
constexpr std::uint8_t kBotModel = 5;
/// The Foundry, for two teams.
constexpr int kArena = 1;
/// The enemy's defences begin beyond this.
constexpr float kFrontLine = 60;

/// A match in a real arena that the client simulates on its own, as the tutorial does, with no local player: what
/// happens in it is what the bots do.
class LocalMatch {
public:
    explicit LocalMatch(GameJourney& journey) {
        // A copy of the table's row, so that the ip set next does not reach ArenaIO::data.
        DataArena arena = RowById(ArenaIO::data, kArena);
        arena.ip = "local";
        GameManager::onBoarding = true;
        GameManager::arena = arena;
        GameManager::teamsAlive = {TypeTeam::A, TypeTeam::B};
        Scenes::LoadNow(arena.scene);
        Scenes::LoadNow("CanvasGame", LoadMode::Additive);
        GameManager::scene = Scenes::Find("Arena");
        // Kept in a member, so that the task lives as long as the match instead of being destroyed
        // at the end of this statement.
        opening = NetworkDaemon::Instance->OnTutorialOpen();
        journey.WaitUntil("the match to open", [] { return NetworkDaemon::gameRunning; });

        NetworkDaemon::Instance->spawner.Spawn(tutorial::GameManagerSpawn());
        const std::vector<tutorial::StructureSpawn> spawns = tutorial::StructureSpawns(arena);
        for (const tutorial::StructureSpawn& spawn : spawns) {
            // Each spawn is a variant of record types, and the generic lambda calls Spawn with the
            // type that this one holds.
            std::visit([](const auto& record) { NetworkDaemon::Instance->spawner.Spawn(record); }, spawn);
        }
        journey.WaitUntil("the arena's structures", [&] {
            return GameManager::isGameRunning && GameControl::Instance->TotalSpawned >= std::ssize(spawns);
        });
    }

    /// A tank of team A at its spawn point, driven by nobody.
    Ref<InteractableTank> SpawnTank(GameJourney& journey, std::uint8_t nid) const {
        GCTankSpawn record = tutorial::TankSpawn(kBotModel);
        record.nid = nid;
        record.isLocal = false;
        record.location = Extensions::ToInt(InteractableSpawn::points.at(record.spawnName)->Position());
        // Read from the row of the same model that is spawned, so changing kBotModel changes both.
        record.health = static_cast<float>(RowById(TankIO::data, kBotModel).health);
        record.user_id = "bot";
        record.username = "Bot";
        NetworkDaemon::Instance->spawner.Spawn(record);
        journey.WaitUntil("the bot's tank", [nid] { return Interactable::GetTankByNid(nid) != nullptr; });
        journey.Wait(1);
        return Interactable::GetTankByNid(nid);
    }

private:
    Task<> opening;
};

/// The enemy's structures that have lost health.
std::vector<Ref<Interactable>> DamagedEnemyStructures() {
    std::vector<Ref<Interactable>> damaged;
    for (const Ref<Interactable>& unit : Interactable::All()) {
        // The cast is null for units of other kinds, such as tanks, which leaves them out. A
        // structure at exactly full health does not count.
        if (unit->team == TypeTeam::B && unit.As<InteractableStructure>() && unit->health < unit->healthMax)
            damaged.push_back(unit);
    }
    return damaged;
}

TEST(Journey, Bot) {
    GameJourney journey;
    journey.ToLounge();
    const LocalMatch match(journey);
    const Ref<InteractableTank> tank = match.SpawnTank(journey, kBotNid);
    const Vec3 start = tank->object->Position();

    // Locals are destroyed in reverse order, so the host goes before the match, and the journey
    // goes last.
    BotHost host;
    const AI::TankContext& bot = host.Add(*tank, BitAI::Attacker, true);
    CameraManager::Setup(tank, TypeTeam::A);
    journey.Wait(5);
    EXPECT_THAT(tank->object->Position(), IsAbout(start)) << "nobody decides while the switch is off";
    EXPECT_FALSE(tank->agent->HasPath());
    // Empty now and filled once the switch is on, which ties the sampling to the switch and not to
    // Add.
    EXPECT_THAT(bot.sampledPositions, testing::IsEmpty());
    journey.Screenshot("bot-waiting");

    BotAiSwitch::SetEnable(true);
    journey.WaitUntil("the bot to start out", [&] { return tank->agent->HasPath(); }, 5);
    journey.Wait(2);
    EXPECT_THAT(bot.sampledPositions, testing::Not(testing::IsEmpty()));
    journey.Screenshot("bot-setting-out");
    journey.WaitUntil("the bot to cross the arena", [&] { return tank->object->Position().x > kFrontLine; }, 90);
    // There may be no target yet, so it is tested before its team is read.
    journey.WaitUntil(
        "the bot to pick an enemy structure",
        [&] { return bot.currentAttackTarget() && bot.currentAttackTarget()->team == TypeTeam::B; }, 30);
    journey.WaitUntil("the bot to damage it", [] { return !DamagedEnemyStructures().empty(); }, 30);
    journey.Screenshot("bot-attacking");
}

}  // namespace
}  // namespace hb
