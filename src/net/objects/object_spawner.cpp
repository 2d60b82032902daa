/*
 * Turns spawn records into scene objects and holds each back until what it needs is there. Apart
 * from the match manager's, the spawn coroutines first wait on `GameManager::SpawnCompleted`.
 * Structures and tanks may then be parked in `afterBases`, which the last platform restarts, and
 * tanks also wait on `gameSpawnsLight` for the announced count. What is made joins
 * `networkObjects`, on which `Find`, `UnspawnObject` and `Reset` work. Platforms and structures
 * raise `TotalSpawned`, which decides when the loading page goes.
 */
#include "net/objects/object_spawner.h"

#include "core/logging/debug.h"
#include "game/interactable/tank_state_edges.h"
#include "game/match/game_manager.h"
#include "game/structures/interactable_spawn.h"
#include "game/structures/powerup_spawner.h"
#include "game/tank/interactable_tank.h"
#include "net/daemon/network_daemon.h"
#include "net/dispatch/game_control.h"
#include "net/loading/game_visuals.h"
#include "net/objects/game_events.h"
#include "platform/io/content.h"
#include "platform/scene/template.h"
#include "presentation/effects/fx_pool.h"
#include "presentation/hud/health_bar_manager.h"

namespace hb {
namespace {

/// The component of a new object, with the record's id. An object without one is not left in the scene.
template <class T>
Ref<T> Adopt(SceneObject& made, const GCNetworkSpawn& record) {
    const Ref<T> component = made.GetComponent<T>();
    if (!component) {
        made.Destroy();
        throw ContentError(fmt::format("The template \"{}\" does not fit a spawn of kind {}", record.prefab,
                                       ToText(record.private_protocol)));
    }
    component->nid = record.nid;
    return component;
}

template <class T, class Record>
Ref<T> Place(const Record& record) {
    // A yaw that is not a finite number becomes 0, since it would spoil the whole rotation.
    const Quat rotation = YawRotation(std::isfinite(record.rotation) ? record.rotation : 0);
    const Vec3 position = Extensions::ToVector(record.location);
    return Adopt<T>(*Template::Load(record.prefab).Instantiate(position, rotation, GameManager::scene), record);
}

void TakeHealth(Interactable& interactable, float health) { interactable.StoreHealth(health); }

void OnTankLoaded(InteractableTank& tank) {
    // A failure here is only logged, so that the tank still gets its health bar and is announced
    // as joined.
    try {
        tank.OnBitInteractable(tank.bit);
    } catch (const std::exception& error) {
        Debug::LogWarning(
            fmt::format("<b>[WARNING]</b> Could not set bit state on interactable tank {} due to error : {}", tank.nid,
                        error.what()));
    }
    if (!HealthBarManager::Exists(tank.nid)) HealthBarManager::Add(&tank);
    // A tank that arrives under cover keeps its bar hidden from its enemies.
    HealthBarManager::SetActive(tank.nid, !IsHiddenFromLocalPlayer(tank));
    GameEvents::OnPlayerJoined.Raise(&tank);
    FxPool::AgentGhost(tank.object);
}

}  // namespace

Task<> ObjectSpawner::SpawnGM(GCGameManagerSpawn record) {
    Debug::Log("<color=magenta><b>GameManager Initialized</b></color>");
    GameManager::Instance = Adopt<GameManager>(*Template::Load(record.prefab).Instantiate(), record);
    GameManager::battle_id = record.battle_id;
    // Listed before the wait, so that `Find` knows the manager while it starts and `Reset`
    // destroys it even if it never does.
    networkObjects.emplace_back(GameManager::Instance);
    // The record's phase and clocks queue up with the buffered commands, so that newer ones are applied after them.
    GameControl::Instance->BufferedCommands.push_back({
        .CommandID = CommandProto::GAME_TIMESET,
        .CommandData = GCTimeSet{record.waitTime, record.gameTime, record.battle_id, record.gBit},
    });
    co_await GameManager::SpawnCompleted.Signal();
    GameControl::RegisterClientHandlers();
}

Task<> ObjectSpawner::SpawnSpawnBase(GCSpawnBaseSpawn record) {
    co_await GameManager::SpawnCompleted.Signal();
    // Tested before anything is made: a second platform for a team would leave a stray object and
    // count as another team's, releasing the held spawns too early.
    if (InteractableSpawn::bases.contains(record.team)) {
        throw std::invalid_argument(fmt::format("Team {} has a spawn platform already", ToText(record.team)));
    }
    const Ref<InteractableSpawn> platform = Place<InteractableSpawn>(record);
    platform->team = record.team;
    platform->OnStartClient();
    InteractableSpawn::bases[record.team] = platform;
    networkObjects.emplace_back(platform);

    ++GameControl::Instance->TotalSpawned;
    if (++GameManager::Instance->basesSpawned == GameManager::arena.teams) {
        // The queue is emptied first, and each restart runs its spawn from the top. `basesSpawned`
        // has reached the number of teams by now, so `HoldForBases` lets them pass.
        for (const std::function<void()>& restart : std::exchange(afterBases, {})) restart();
    }
    co_await HideLoadingPageAt(GameControl::Instance->TotalSpawned);
}

Task<> ObjectSpawner::SpawnInteractable(GCInteractableSpawn record) {
    co_await GameManager::SpawnCompleted.Signal();
    if (HoldForBases(record)) co_return;
    const Ref<Interactable> structure = Place<Interactable>(record);
    TakeHealth(*structure, record.health);
    // The tutorial's structures are weaker than a match's, and spawn whole: their health is all they have.
    if (GameManager::onBoarding && structure->health > 0) structure->healthMax = structure->health;
    Interactable::Add(structure);
    structure->OnStartClient();
    structure->OnInteractableSync(structure->health, record.bit, record.rotation, record.team);
    networkObjects.emplace_back(structure);
    // The tutorial's structures count neither for the bar nor for the loading page.
    if (GameManager::onBoarding) co_return;

    GameVisuals::AddLoadingProgress();
    co_await HideLoadingPageAt(++GameControl::Instance->TotalSpawned);
}

Task<> ObjectSpawner::SpawnTank(GCTankSpawn record) {
    co_await GameManager::SpawnCompleted.Signal();
    if (!GameManager::onBoarding) {
        if (HoldForBases(record)) co_return;
        co_await gameSpawnsLight.Signal({}, kSpawnCountTimeoutMs);
        // Every waiting tank can time out, but the match is left once. The first finds `abandoned`
        // false, sets it and returns to the lounge; the others find it true and end quietly below.
        if (gameSpawnsLight.HasTimedOut() && !std::exchange(abandoned, true)) {
            Debug::LogError("Could not load all expected network objects!");
            NetworkDaemon::ReturnToLounge();
        }
        if (abandoned) co_return;
    }
    // Asked only after the waits, during which another record with the same id may have made its
    // tank. The later record is dropped.
    if (Interactable::Exists(record.nid)) {
        Debug::LogError(fmt::format("We already have {} to our interactables!", record.nid));
        Debug::LogError(
            fmt::format("Details: {} | {} | Local?{}", record.prefab, record.username, ToText(record.isLocal)));
        co_return;
    }
    // `Place` guards only its own use of the yaw, while `OnTankSync` receives the whole record.
    if (!std::isfinite(record.rotation)) record.rotation = 0;
    CreateTank(record);
}

void ObjectSpawner::CreateTank(const GCTankSpawn& record) {
    const Ref<InteractableTank> tank = Place<InteractableTank>(record);
    TakeHealth(*tank, record.health);
    tank->isLocalObject = record.isLocal;
    if (record.isLocal) {
        tank->connectionToServer = NetworkDaemon::Instance->myClient;
        tank->user_id = record.user_id;
        GameControl::Instance->myTank = tank;
    }
    Interactable::Add(tank);
    tank->OnStartClient();
    // Added before the sync, so that a tank that finishes loading during it is not missed.
    tank->onTankLoaded.Add(tank, [tank] { OnTankLoaded(*tank); });
    tank->OnTankSync(record);
    networkObjects.emplace_back(tank);
}

// Pads wait for the match manager alone, and do not count towards the announced number.
Task<> ObjectSpawner::SpawnPowerup(GCPowerUpSpawn record) {
    co_await GameManager::SpawnCompleted.Signal();
    const Ref<PowerupSpawner> pad = Place<PowerupSpawner>(record);
    pad->OnStartClient();
    networkObjects.emplace_back(pad);
}

template <class Record>
bool ObjectSpawner::HoldForBases(const Record& record) {
    if (GameManager::Instance->basesSpawned >= GameManager::arena.teams) return false;
    // The closure keeps its own copy of the record, because the coroutine that called ends right
    // after this.
    afterBases.emplace_back([this, record] { Spawn(record); });
    return true;
}

Task<> ObjectSpawner::HideLoadingPageAt(int32_t spawned) {
    // `spawned` is the caller's own number, fixed before the wait. With 12 announced, the 11th
    // spawn resumes and does nothing, and the 12th hides the page, even if the count arrives after
    // both.
    if (spawned >= co_await gameSpawnsLight.Signal()) GameVisuals::HidePreGamePage();
}

void ObjectSpawner::OnGameStateVars(int32_t result) {
    // The bar restarts before the light is set, as that lets the waiting spawns go on and perhaps
    // hide the page.
    GameVisuals::SetNew(static_cast<float>(result));
    gameSpawnsLight.Set(result);
    Debug::Log(fmt::format("To load is {}", result));
}

void ObjectSpawner::UnspawnObject(uint8_t nid) {
    const Ref<NetworkObject> leaving = Find(nid);
    if (!leaving) {
        Debug::LogError(fmt::format(
            "Could not find network object with Nid: {} to unspawn! [Probably object is already disposed]", nid));
        return;
    }
    // Interactables are announced and then go through their own defeat; anything else is just
    // switched off.
    if (const Ref<Interactable> interactable = leaving.As<Interactable>()) {
        GameEvents::OnAiReplaced.Raise(interactable);
        interactable->OnDefeated();
    } else {
        leaving->object->SetActive(false);
    }
    // Off the list, the object is no longer found by its id, which a new spawn may then take, and
    // `Reset` will not destroy it.
    std::erase(networkObjects, leaving);
    Debug::Log(fmt::format("<color=cyan><b>NETWORK UNSPAWN Nid:</b> {}</color>", nid));
}

Ref<NetworkObject> ObjectSpawner::Find(uint8_t nid) const {
    for (const Ref<NetworkObject>& candidate : networkObjects) {
        if (candidate && candidate->nid == nid) return candidate;
    }
    return {};
}

void ObjectSpawner::Reset() {
    for (const Ref<NetworkObject>& spawned : networkObjects) {
        if (spawned) spawned->Destroy();
    }
    // The waiting spawns are cancelled before the members that they use are replaced.
    for (Task<>& routine : routines) routine.Cancel();
    *this = {};
}

}  // namespace hb
