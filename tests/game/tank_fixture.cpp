/*
 * Builds the world that tank tests run in: first tables and services, then a small arena that
 * counts as a running match. The base constructor runs first, so tables and services stand before
 * the arena is made. Record fills in what a server would send for a tank, and Spawn turns that
 * into a registered and synced tank; a test may change the record in between.
 */
#include "tests/game/tank_fixture.h"

#include "abilities/framework/object_pool.h"
#include "app/component_types.h"
#include "core/tables/tables.h"
#include "game/match/game_manager.h"
#include "game/structures/interactable_spawn.h"
#include "net/daemon/network_daemon.h"
#include "platform/install.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "tests/support/tank_catalogue.h"

namespace hb {

MatchServicesFixture::MatchServicesFixture() {
    InstallPlatform();
    RegisterComponentTypes();
    LoadTable(TankIO::data, "tanks");
    LoadTable(AbilityIO::data, "abilities");
    LoadTable(SubAbilityIO::data, "subAbilities");
    LoadTable(PrefabIO::data, "prefabs");
    LoadTable(SkinIO::data, "skins");
    LoadTable(PaletteIO::data, "palettes");
    services = SceneObject::Create("Services");
    // Tests may load another scene midway, and the daemon and the pool have to outlive that.
    services->KeepAcrossLoads();
    services->AddComponent<NetworkDaemon>();
    services->AddComponent<ObjectPool>();
    RunFrames();
}

MatchServicesFixture::~MatchServicesFixture() { FrameLoop::Shutdown(); }

DataAbility& MatchServicesFixture::AbilityRow(std::uint8_t id) {
    // The id must be in the table, as the row found is dereferenced directly. It is the live row,
    // so a change reaches tanks spawned afterwards.
    return *FindRow(AbilityIO::data, &DataAbility::id, id);
}

TankFixture::TankFixture() {
    GameManager::scene = SceneObject::Create("Arena");
    // Stays inactive until the surface has its layout, so that activation finds it filled in.
    GameManager::scene->SetActive(false);
    GameManager::scene->AddComponent<NavMeshSurface>()->layout = ReadStrict<NavLayout>("Test/Yards");
    GameManager::scene->SetActive(true);
    GameManager::isGameRunning = true;
    const Ref<SceneObject> point = SceneObject::Create("SP1A");
    point->SetPosition(kSpawnPoint);
    InteractableSpawn::points["SP1A"] = point;
}

GCTankSpawn TankFixture::Record(TypeTeam team, Vec3 position, int model) {
    GCTankSpawn record;
    record.prefab = "Tanks/Tank" + ToPadded(model, 2);
    // Counts up before use, so ids start at 1; 0 is what targeting returns for no target.
    record.nid = ++lastNid;
    record.team = team;
    record.location = Extensions::ToInt(position);
    record.rotation = 90;
    record.health = 100;
    record.speedMultiplier = 1;
    record.skin = 1 << 13;
    record.spawnName = "SP1A";
    record.abilitiesTier.resize(InteractableTank::abilitiesToBeInitialize);
    return record;
}

Ref<InteractableTank> TankFixture::Spawn(const GCTankSpawn& record, const std::function<void(SceneObject&)>& prepare) {
    const Ref<SceneObject> object = Template::Load(record.prefab).InstantiateInactive(GameManager::scene);
    object->SetPosition(Extensions::ToVector(record.location));
    object->SetYaw(record.rotation);
    if (prepare) prepare(*object);
    // Activation comes after placement and `prepare`, so the components start in the right place
    // and with the changes made.
    object->SetActive(true);

    const Ref<InteractableTank> tank = object->GetComponent<InteractableTank>();
    tank->nid = record.nid;
    tank->health = record.health;
    // Id and health are set before the tank is registered, and the sync comes last, on a tank that
    // has already started as a client.
    Interactable::Add(tank);
    tank->OnStartClient();
    tank->OnTankSync(record);
    return tank;
}

}  // namespace hb
