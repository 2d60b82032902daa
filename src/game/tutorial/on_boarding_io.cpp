/*
 * Builds the tutorial's match on the client and hands it to the overlay. StartOnBoarding clears
 * what an earlier match left and launches RunStart, a coroutine that loads the scene and sleeps
 * until MySceneLoaded has spawned the structures and set sceneLoader. It then waits for the spawns
 * to be counted, gives the structures to IntroduceToOverlay, and at last sends in the tank and the
 * welcome box. GameManager::onBoarding is the stop flag, read again after the later waits.
 */
#include "game/tutorial/on_boarding_io.h"

#include "core/logging/debug.h"
#include "game/match/game_manager.h"
#include "game/structures/interactable_base.h"
#include "game/structures/interactable_gate.h"
#include "game/structures/interactable_tower.h"
#include "game/structures/interactable_wall.h"
#include "game/tutorial/on_boarding.h"
#include "game/tutorial/tutorial_match.h"
#include "net/daemon/network_daemon.h"
#include "net/dispatch/game_control.h"
#include "presentation/hud/health_bar_manager.h"

namespace hb {
namespace {

constexpr int kSpawnPollMs = 200;
/// The arena is shown for so long before the tank arrives.
constexpr int kArenaShowMs = 4224;

}  // namespace

void OnBoardingIO::OnEnable() { Scenes::loaded.Add(this, &OnBoardingIO::MySceneLoaded); }

void OnBoardingIO::OnDisable() { Scenes::loaded.RemoveAll(this); }

// Finalizer is static, so it is renewed even while there is no instance. Cancelling `starting`
// keeps an older RunStart from going on beside a new one.
void OnBoardingIO::Reset() {
    Finalizer = {};
    if (!Instance) return;
    Instance->starting.Cancel();
    Instance->sceneLoader = {};
    Instance->toLoadObjects = 0;
    Instance->hints = {};
}

void OnBoardingIO::StartOnBoarding(std::uint8_t tank_id) {
    Reset();
    Interactable::Clear();
    HealthBarManager::Cleanup();
    // MySceneLoaded does nothing while this flag is down, and takes its spawns from the arena, so
    // both are set before RunStart loads the scene.
    GameManager::onBoarding = true;
    GameManager::arena = tutorial::Arena();
    GameManager::teamsAlive = {TypeTeam::A, TypeTeam::B};
    starting = RunStart(tank_id);
}

Task<> OnBoardingIO::RunStart(std::uint8_t tank_id) {
    co_await Scenes::Load(std::string(tutorial::kScene));
    co_await sceneLoader.Signal();
    // The signal comes on failure too; a count still at 0 is what tells RunStart to give up.
    if (toLoadObjects == 0) {
        NetworkDaemon::ReturnToLounge();
        co_return;
    }
    co_await Scenes::Load("CanvasGame", LoadMode::Additive);
    co_await NetworkDaemon::Instance->OnTutorialOpen();
    NetworkDaemon::Instance->spawner.Spawn(tutorial::GameManagerSpawn());

    // The player can leave during any of these waits.
    while (GameManager::onBoarding && GameControl::Instance->TotalSpawned < toLoadObjects) co_await Delay(kSpawnPollMs);
    for (const Ref<Interactable>& structure : Interactable::All()) {
        co_await structure->initializationLight.Signal();
        if (!GameManager::onBoarding) co_return;
        IntroduceToOverlay(*structure);
    }
    // The check inside the loop is never reached when there are no structures, as when the player
    // left early.
    if (!GameManager::onBoarding) co_return;
    // Switching the blink off also writes 0 to the materials just gathered, so the tour starts
    // with none of them lit.
    OnBoarding::Instance->BaseBlink(false);
    OnBoarding::Instance->DefenceBlink(false);
    Finalizer.Set();
    Debug::Log("<b>OnBoarding initialized</b>");

    co_await Delay(kArenaShowMs);
    if (!GameManager::onBoarding) co_return;
    NetworkDaemon::Instance->spawner.Spawn(tutorial::TankSpawn(tank_id));
    OnBoarding::Instance->MessageWelcome();
}

void OnBoardingIO::IntroduceToOverlay(Interactable& structure) {
    OnBoarding& overlay = *OnBoarding::Instance;
    const bool isEnemy = structure.team == TypeTeam::B;
    if (auto* base = dynamic_cast<InteractableBase*>(&structure)) {
        (isEnemy ? enemyBase : myBase) = base;
        if (isEnemy) overlay.blinkMaterial = base->material;
    }
    // Both bases are remembered, but only the enemy's structures lend their materials to the
    // blink.
    if (!isEnemy) return;
    if (auto* tower = dynamic_cast<InteractableTower*>(&structure)) overlay.blinkMaterials.push_back(tower->material);
    if (auto* wall = dynamic_cast<InteractableWall*>(&structure)) overlay.blinkMaterials.push_back(wall->materialWall);
    if (auto* gate = dynamic_cast<InteractableGate*>(&structure)) overlay.blinkMaterials.push_back(gate->materialGate);
}

void OnBoardingIO::MySceneLoaded(const std::string& scene, LoadMode /*mode*/) {
    if (!GameManager::onBoarding || scene != tutorial::kScene) return;
    GameManager::scene = Scenes::Find("Arena");
    const std::vector<tutorial::StructureSpawn> spawns = tutorial::StructureSpawns(GameManager::arena);
    const auto isPlatform = [](const auto& spawn) { return std::holds_alternative<GCSpawnBaseSpawn>(spawn); };
    // With two teams, two platform records let the arena be built; one or three leave
    // toLoadObjects at 0.
    if (std::ranges::count_if(spawns, isPlatform) == GameManager::arena.teams) {
        toLoadObjects = static_cast<int>(spawns.size());
        for (const tutorial::StructureSpawn& spawn : spawns) {
            std::visit([](const auto& record) { NetworkDaemon::Instance->spawner.Spawn(record); }, spawn);
        }
    } else {
        Debug::LogError("The tutorial cannot start without a spawn platform for each team");
    }
    // Set on both paths, or RunStart would wait forever after a failure.
    sceneLoader.Set();
}

}  // namespace hb
