/*
 * Builds the records from which the tutorial's match is set up: the arena from the JSON text
 * below, its structures, the game manager and the local tank. StructureSpawns turns the rows of an
 * arena into spawns by looking each id up in the prefab table, so that table must be loaded first.
 * The functions keep no state, and each call returns a fresh value.
 */
#include "game/tutorial/tutorial_match.h"

#include "core/logging/debug.h"
#include "core/tables/tables.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/template.h"
#include "presentation/appearance/appearance.h"

namespace hb::tutorial {
namespace {

/// A point is x, z and yaw; the ids are those of the "prefabs" table.
constexpr std::string_view kArena = R"({"id": 2, "teams": 2, "prefabs": [
    {"id": 4, "team": "A", "point": [-172, 0, 90]},
    {"id": 1, "team": "A", "point": [-125, 0, 90]},
    {"id": 2, "team": "A", "point": [-95, -36.5, 110]},
    {"id": 2, "team": "A", "point": [-87, -13, 95]},
    {"id": 2, "team": "A", "point": [-87, 13, 85]},
    {"id": 2, "team": "A", "point": [-95, 36.5, 70]},
    {"id": 3, "team": "A", "point": [-90.5, -24.5, 110]},
    {"id": 3, "team": "A", "point": [-90.5, 24.5, -110]},
    {"id": 5, "team": "A", "point": [-87, 0, 90]},
    {"id": 4, "team": "B", "point": [172, 0, -90]},
    {"id": 1, "team": "B", "point": [125, 0, -90]},
    {"id": 2, "team": "B", "point": [95, 36.5, -70]},
    {"id": 2, "team": "B", "point": [87, 13, -85]},
    {"id": 2, "team": "B", "point": [87, -13, -95]},
    {"id": 2, "team": "B", "point": [95, -36.5, -110]},
    {"id": 3, "team": "B", "point": [90.5, 24.5, -70]},
    {"id": 3, "team": "B", "point": [90.5, -24.5, 70]},
    {"id": 5, "team": "B", "point": [87, 0, -90]}]})";

// Health of a structure whose type has the Base flag; any other structure gets kDefenceHealth.
constexpr float kBaseHealth = 232;
constexpr float kDefenceHealth = 27;
constexpr std::int16_t kMatchSeconds = 179;
// Must differ from the ids that StructureSpawns counts up from 1. The arena's 18 rows use at most
// 1 to 18; an arena of 200 rows would collide with the tank.
constexpr std::uint8_t kTankNid = 200;
constexpr Vec3 kTankStart{-31, 0, 0};

/// What platforms and the other structures have in common.
template <class Spawn>
Spawn Placed(const DataArenaPrefab& row, const std::string& path, std::uint8_t nid) {
    // Fills the fields that both spawn types share; the caller adds the rest, such as health or
    // playerAmount. A row's point holds x, z and yaw, so [-95, -36.5, 110] becomes the location
    // {-95, 0, -36.5}, handed to ToInt, and the rotation 110. A point with fewer than three
    // numbers makes at() throw.
    Spawn spawn;
    spawn.prefab = path;
    spawn.nid = nid;
    spawn.team = row.team;
    spawn.location = Extensions::ToInt({row.point.at(0), 0, row.point.at(1)});
    spawn.rotation = row.point.at(2);
    return spawn;
}

}  // namespace

DataArena Arena() {
    auto arena = ReadJson<DataArena>(Json::Parse(kArena));
    arena.ip = "onboarding";
    arena.scene = kScene;
    arena.players = 1;
    // Players are counted per team: 1 player × 2 teams makes 2 in total.
    arena.totalPlayers = arena.players * arena.teams;
    return arena;
}

std::vector<StructureSpawn> StructureSpawns(const DataArena& arena) {
    std::vector<StructureSpawn> spawns;
    std::uint8_t nid = 0;
    for (const DataArenaPrefab& row : arena.prefabs) {
        // Counted before any row is skipped, so an id is the row's position in the arena, starting
        // at 1. If row 3 yields no spawn, row 4 still gets 4. The counter is one byte, so it would
        // wrap after 255 rows.
        ++nid;
        const DataPrefab* record = FindRow(PrefabIO::data, &DataPrefab::id, row.id);
        // Rows of other types are left out without a log entry, unlike those whose template is
        // missing.
        if (record && !HasAny(record->type, TypeInteractable::Structure | TypeInteractable::Spawn)) continue;
        const std::string path = record ? "Interactables/" + record->prefab : "";
        if (!Template::Find(path)) {
            // One missing template costs its own row; the loop goes on with the others.
            Debug::LogError(fmt::format("Prefab not found - id: {}", row.id));
        } else if (HasAny(record->type, TypeInteractable::Spawn)) {
            // Spawn is tested before the structure case, so a prefab that carries both flags
            // becomes a platform and gets no health here.
            auto platform = Placed<GCSpawnBaseSpawn>(row, path, nid);
            platform.private_protocol = SpawnProto::SPAWNBASE;
            platform.playerAmount = arena.players;
            spawns.emplace_back(platform);
        } else {
            auto structure = Placed<GCInteractableSpawn>(row, path, nid);
            structure.health = HasAny(record->type, TypeInteractable::Base) ? kBaseHealth : kDefenceHealth;
            spawns.emplace_back(structure);
        }
    }
    return spawns;
}

GCGameManagerSpawn GameManagerSpawn() {
    GCGameManagerSpawn spawn;
    spawn.private_protocol = SpawnProto::GAME_MANAGER;
    spawn.prefab = "GameManager";
    spawn.gBit = BitGame::Running;
    spawn.gameTime = kMatchSeconds;
    spawn.battle_id = "OnBoarding1";
    return spawn;
}

GCTankSpawn TankSpawn(std::uint8_t tankId) {
    const DataTank tank = RowById(TankIO::data, tankId);
    GCTankSpawn spawn;
    spawn.private_protocol = SpawnProto::TANK;
    spawn.prefab = "Tanks/Tank" + ToPadded(tankId, 2);
    spawn.nid = kTankNid;
    spawn.isLocal = true;
    spawn.team = TypeTeam::A;
    // The start lies on team A's half, where x is negative, and the yaw of 90 matches that of team
    // A's base row in the arena.
    spawn.location = Extensions::ToInt(kTankStart);
    spawn.rotation = 90;
    spawn.spawnName = "SP1A";
    spawn.health = 100;
    spawn.speedMultiplier = 1;
    spawn.user_id = "123";
    spawn.username = tank.name;
    spawn.skin = Appearance::PackSkin(RowById(SkinIO::data, tank.skin_id));
    // The size comes from InteractableTank, so the tier list follows the number of abilities the
    // tank sets up.
    spawn.abilitiesTier.resize(InteractableTank::abilitiesToBeInitialize);
    return spawn;
}

}  // namespace hb::tutorial
