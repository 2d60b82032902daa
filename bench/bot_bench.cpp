// 20 bots on the Foundry, ten a side, deciding with the attacker's graph while their tanks drive.
#include <benchmark/benchmark.h>

#include <chrono>

#include "abilities/framework/object_pool.h"
#include "ai/tank_context.h"
#include "app/component_types.h"
#include "bench/offline_arena.h"
#include "core/tables/tables.h"
#include "game/match/game_manager.h"
#include "game/structures/interactable_spawn.h"
#include "net/daemon/network_daemon.h"
#include "platform/install.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/utility_ai/decision_graph.h"

namespace hb {
namespace {

namespace AI = Quillmoor::Game::AI;
using bench::LoadTable;

constexpr int kBotsATeam = 10;
// Both radii are handed unchanged to each bot's context; the attack radius is the smaller, so a
// bot can see a target it cannot yet attack.
constexpr float kSightRadius = 50;
constexpr float kAttackRadius = 34;
/// A bot decides every 0.5 to 1 s, so at 60 frames a second one frame holds this share of its decisions.
constexpr double kDecisionsPerFrame = 2 * kBotsATeam / (0.75 * 60);

// Builds by hand the static state that the tanks and bots rely on. It has to run before AddBase
// and SpawnTank, which use the tables and the spawn points filled here.
void OpenArena() {
    InstallPlatform();
    RegisterComponentTypes();
    LoadTable(TankIO::data, "tanks");
    LoadTable(AbilityIO::data, "abilities");
    LoadTable(SkinIO::data, "skins");
    LoadTable(PaletteIO::data, "palettes");
    const Ref<SceneObject> services = SceneObject::Create("Services");
    services->AddComponent<NetworkDaemon>();
    services->AddComponent<ObjectPool>();
    GameManager::Instance = services->AddComponent<GameManager>();
    GameManager::Instance->bitGame = BitGame::Running;
    GameManager::isGameRunning = true;

    GameManager::scene = SceneObject::Create("Arena");
    GameManager::scene->SetActive(false);
    // The layout is assigned while the arena is inactive, so the surface already has it when the
    // arena is switched on.
    GameManager::scene->AddComponent<NavMeshSurface>()->layout = ReadStrict<NavLayout>("Arenas/ArenaFoundry");
    GameManager::scene->SetActive(true);
    // SpawnTank writes these same names into its records, so a renamed point must change in both
    // places. Team A's side is negative x.
    for (const auto& [name, x] : {std::pair{"SP1A", -125.0F}, {"SP1B", 125.0F}}) {
        const Ref<SceneObject> point = SceneObject::Create(name);
        point->SetPosition({x, 0, 0});
        InteractableSpawn::points[name] = point;
    }
}

/// A base for each team, for the bots to make for.
void AddBase(TypeTeam team, Vec3 at, std::uint8_t nid) {
    // Add comes last, so the base is listed only once its fields are filled in. Its nid must stay
    // clear of the tanks' 1 to 20.
    const Ref<Interactable> base = SceneObject::Create("Base")->AddComponent<Interactable>();
    base->object->SetPosition(at);
    base->type = TypeInteractable::Base;
    base->team = team;
    base->nid = nid;
    base->health = base->healthMax = 1000;
    base->active = true;
    Interactable::Add(base);
}

// The index counts through both teams, 0 to 19. Prefabs repeat after eight, so index 9 gets Tank02
// and nid 10.
Ref<InteractableTank> SpawnTank(TypeTeam team, int index) {
    GCTankSpawn record;
    record.prefab = "Tanks/Tank0" + std::to_string(1 + index % 8);
    record.nid = static_cast<std::uint8_t>(index + 1);
    record.team = team;
    record.health = 100;
    record.speedMultiplier = 1;
    record.skin = 1 << 13;
    record.spawnName = team == TypeTeam::A ? "SP1A" : "SP1B";
    record.abilitiesTier.resize(InteractableTank::abilitiesToBeInitialize);
    const float side = team == TypeTeam::A ? -1.0F : 1.0F;
    // Five columns 8 apart start 60 from the middle, and z runs from -45 to 36. Index 13, in team
    // B, lands at x 84, z -18; index 3 mirrors it at x -84.
    record.location = Extensions::ToInt({side * (60 + (index % 5) * 8.0F), 0, (index % kBotsATeam - 5) * 9.0F});
    return bench::PlaceTank(record);
}

/// Each round, every bot decides once; a frame of 15 ms then lets the tanks drive, untimed.
void TwentyBotsDecide(benchmark::State& state) {
    Clock::UseVirtual();
    // Seeded before the arena and the bots exist, so their random draws start from the same
    // sequence in every run.
    Random::Seed(1);
    OpenArena();
    AddBase(TypeTeam::A, {-172, 0, 0}, 250);
    AddBase(TypeTeam::B, {172, 0, 0}, 251);
    const auto graph = utility::DecisionGraph::Load("Bots/Attacker");
    std::vector<std::shared_ptr<AI::TankContext>> bots;
    for (int index = 0; index < 2 * kBotsATeam; ++index) {
        const Ref<InteractableTank> tank = SpawnTank(index < kBotsATeam ? TypeTeam::A : TypeTeam::B, index);
        const AI::AIBehaviour behaviour{.locationOffset = 10, .attackBaseModifier = 1.1F, .scoreRandomRange = 0.3F};
        bots.push_back(
            std::make_shared<AI::TankContext>(tank, behaviour, kSightRadius, kAttackRadius, tank->spawnPoint));
    }
    // One untimed frame steps the new tanks before the first decision is measured.
    FrameLoop::Step();

    // Kept apart from the library's own timing, so the cost of pausing and resuming stays out of
    // the counters.
    std::chrono::duration<double, std::milli> deciding{};
    for ([[maybe_unused]] auto round : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& bot : bots) graph->Decide(*bot);
        deciding += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        Clock::Advance(kFixedStepMilliseconds);
        FrameLoop::Step();
        state.ResumeTiming();
    }
    // For example, a round of 9 ms is 0.45 ms a decision; at 20 / 45 = 0.44 decisions a frame,
    // that gives 0.2 ms per frame.
    const double msARound = deciding.count() / static_cast<double>(state.iterations());
    state.counters["msAllDecide"] = msARound;
    // What an average frame spends on them, when the load balancer spreads the decisions.
    state.counters["msPerFrame"] = msARound * kDecisionsPerFrame / static_cast<double>(bots.size());
    // The contexts hold tanks, so they are torn down before the frame loop shuts down.
    for (const auto& bot : bots) bot->TearDown();
    FrameLoop::Shutdown();
}
BENCHMARK(TwentyBotsDecide)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hb
