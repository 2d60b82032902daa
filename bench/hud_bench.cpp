// A running match of 20 tanks in the Foundry, with the local player's HUD: the bars over every tank, the radar's dots,
// the ability buttons and the clock, at 540x960.
#include <benchmark/benchmark.h>

#include "abilities/framework/ability.h"
#include "abilities/framework/object_pool.h"
#include "app/component_types.h"
#include "bench/offline_arena.h"
#include "core/tables/tables.h"
#include "game/match/game_manager.h"
#include "game/structures/interactable_spawn.h"
#include "game/tank/interactable_tank.h"
#include "net/daemon/network_daemon.h"
#include "net/dispatch/game_control.h"
#include "net/protocol/command_records.h"
#include "platform/application.h"
#include "platform/render/rendering.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scenes.h"
#include "presentation/hud/button_ability_bar.h"
#include "presentation/hud/emote_bar.h"
#include "presentation/hud/mini_map.h"
#include "presentation/pages/page_game.h"

namespace hb {
namespace {

using bench::LoadTable;

constexpr int kTanks = 20;

/// The teams' platforms at their ends of the arena, which make the spawn points.
void SpawnPlatforms() {
    for (const auto& [team, x, yaw] :
         {std::tuple(TypeTeam::A, -172.0F, 90.0F), std::tuple(TypeTeam::B, 172.0F, 270.0F)}) {
        const Ref<SceneObject> object = Template::Load("Interactables/SpawnBase").Instantiate(GameManager::scene);
        object->SetPosition({x, 0, 0});
        object->SetYaw(yaw);
        const Ref<InteractableSpawn> platform = object->GetComponent<InteractableSpawn>();
        platform->team = team;
        platform->OnStartClient();
        InteractableSpawn::bases[team] = platform;
    }
}

/// Tanks of both teams spread over the middle of the arena; the first is the local player's.
void SpawnTanks() {
    for (int index = 0; index < kTanks; ++index) {
        GCTankSpawn record;
        record.prefab = "Tanks/Tank" + ToPadded(index % 8 + 1, 2);
        record.nid = static_cast<uint8_t>(10 + index);
        record.team = index % 2 == 0 ? TypeTeam::A : TypeTeam::B;
        record.location = Extensions::ToInt(Vec3((index % 5 - 2) * 14.0F, 0, (index / 5 - 2) * 14.0F));
        record.rotation = static_cast<float>(index * 37 % 360);
        record.health = 100;
        record.speedMultiplier = 1;
        record.skin = 1 << 13;
        record.spawnName = "SP1" + ToText(record.team);
        record.username = "Pilot " + std::to_string(index);
        record.isLocal = index == 0;
        record.abilitiesTier.resize(InteractableTank::abilitiesToBeInitialize);
        bench::PlaceTank(record);
    }
}

/// Draw calls are those of the last frame; logic is a frame's work without its drawing.
void MatchHud(benchmark::State& state) {
    Clock::UseVirtual();
    Application app({.offscreen = true});
    RegisterComponentTypes();
    LoadTable(TankIO::data, "tanks");
    LoadTable(AbilityIO::data, "abilities");
    LoadTable(PrefabIO::data, "prefabs");
    LoadTable(SkinIO::data, "skins");
    LoadTable(PaletteIO::data, "palettes");
    LoadTable(ArenaIO::data, "arenas");
    const Ref<SceneObject> services = SceneObject::Create("Services");
    services->KeepAcrossLoads();
    services->AddComponent<NetworkDaemon>();
    services->AddComponent<ObjectPool>();
    services->AddComponent<GameControl>();
    Template::Load("Match/MatchView").Instantiate()->KeepAcrossLoads();

    GameManager::arena = ArenaIO::data.at(0);
    Scenes::LoadNow(GameManager::arena.scene);
    Scenes::LoadNow("CanvasGame", LoadMode::Additive);
    GameManager::scene = Scenes::Find("Arena");
    GameManager::Instance = Template::Load("GameManager").InstantiateInactive()->GetComponent<GameManager>();
    GameManager::Instance->bitGame = BitGame::Running;
    GameManager::isGameRunning = true;
    GameManager::teamsAlive = {TypeTeam::A, TypeTeam::B};
    // The match's objects start before the tanks come, as they do in a match.
    app.Step();
    SpawnPlatforms();
    SpawnTanks();
    // What the first running phase shows.
    ButtonAbilityBar::SetAlpha(1);
    EmoteBar::SetAlpha(1);
    MiniMap::SetCanvasGroupAlpha(1);

    const auto frame = [&](bool drawn) {
        app.SetDrawing(drawn);
        Clock::Advance(1000.0 / 60);
        app.Step();
    };
    for (int i = 0; i < 70; ++i) frame(true);
    std::vector<double> logicMs;
    for ([[maybe_unused]] auto iteration : state) {
        frame(true);
        const auto begin = std::chrono::steady_clock::now();
        frame(false);
        logicMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    frame(true);
    state.counters["draw_calls"] = Rendering::Stats().drawCalls;
    state.counters["buttons"] = static_cast<double>(Ability::buttons.size());
    std::ranges::sort(logicMs);
    if (!logicMs.empty()) {
        state.counters["logicMs"] = logicMs[logicMs.size() / 2];
        state.counters["logicP99Ms"] = logicMs[logicMs.size() * 99 / 100];
    }
    FrameLoop::Shutdown();
}
// One run of a fixed length: the game keeps static state, so a process sets up one match, once.
BENCHMARK(MatchHud)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hb
