/*
 * Holds structure templates and the traced ground outline against expected numbers, then builds
 * whole arenas and takes pictures of them. StandInData feeds both the template comparison and the
 * Arenas fixture. SetUp picks an arena, stores it in GameManager::arena, loads its scene or
 * template and hands the placements to Build, which starts and registers the structures. The
 * parameterised tests then move the camera through Look, which also checks the drawing budget of
 * the view it saves.
 */
#include <fstream>

#include "core/tables/tables.h"
#include "game/match/game_manager.h"
#include "game/structures/interactable_base.h"
#include "game/structures/interactable_spawn.h"
#include "game/structures/interactable_tower.h"
#include "game/structures/powerup_spawner.h"
#include "platform/io/build_info.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/rendering.h"
#include "platform/scene/scenes.h"
#include "presentation/arena/arena_dressing.h"
#include "presentation/arena/ground_plan.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/effects/fx_pool.h"
#include "presentation/effects/team_stamp.h"
#include "tests/game/tank_fixture.h"
#include "tests/support/journey_driver.h"

namespace hb {
namespace {

// The temporary ifstream lives until the end of the full expression, long enough for its buffer to
// be copied. A file that does not open throws nothing here; the parser then gets an empty string.
Json StandInData(const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(fmt::format("{}/standin/data/{}.json", BuildInfo::kSourceFolder, name)).rdbuf();
    return Json::Parse(text.str());
}

using StructureTemplates = MatchServicesFixture;

// A row names its template and the measures it has; Find gives null for an absent one and that
// check is skipped. Tower range and healing radius are single values for the whole game, so they
// are checked on whichever template carries the component.
TEST_F(StructureTemplates, AgreeWithTheGameServer) {
    const Json rules = StandInData("match");
    for (const Json& row : rules.Find("structures")->AsArray()) {
        SCOPED_TRACE(row.Dump());
        const Ref<SceneObject> made = Template::Load(row.Find("prefab")->AsString()).InstantiateInactive();
        if (const Json* health = row.Find("health"))
            EXPECT_EQ(made->GetComponent<Interactable>()->healthMax, health->AsFloat());
        if (const Json* radius = row.Find("radius"))
            EXPECT_EQ(made->GetComponent<CapsuleCollider>()->Radius(), radius->AsFloat());
        if (const Json* size = row.Find("size")) {
            const Vec3 box = made->GetComponent<BoxCollider>()->Size();
            // The rules give a flat size, so the collider's height is not compared.
            EXPECT_EQ(Vec2(box.x, box.z), ReadJson<Vec2>(*size));
        }
        if (const auto tower = made->GetComponent<InteractableTower>())
            EXPECT_EQ(tower->range, rules.Find("tower")->Find("range")->AsFloat());
        if (const auto platform = made->GetComponent<InteractableSpawn>())
            EXPECT_EQ(platform->radiusHealing, rules.Find("platform")->Find("radius")->AsFloat());
    }
}

TEST(GroundPlan, TheRimGoesRoundJoinedPiecesWithTheGroundOnItsRight) {
    // An L of two overlapping boxes, and a triangle, wound the other way, that only touches one end of it.
    const std::vector ground{NavShape::Box({0, 0}, {40, 10}), NavShape::Box({15, 10}, {10, 30}),
                             NavShape::Polygon({{-20, -5}, {-20, 5}, {-32, 0}})};
    const auto isGround = [&](Vec3 at) {
        return std::ranges::any_of(ground, [&](const NavShape& piece) { return piece.Contains({at.x, at.z}); });
    };
    const std::vector<RimStretch> rim = TraceRim(ground);
    for (const auto& [from, to] : rim) {
        // The probes stand one unit to either side of the stretch's middle. This pins the
        // direction: a stretch traced backwards would have the ground on its left and fail both
        // checks.
        const Vec3 right = LookRotation(to - from) * kRight;
        EXPECT_TRUE(isGround((from + to) / 2.0f + right));
        EXPECT_FALSE(isGround((from + to) / 2.0f - right));
    }
    // The L measures 40 + 30 + 10 + 20 + 30 + 10 = 140, less the 10 of its left end. The two
    // shared sides are 10 long each and count twice, and a side of the triangle is sqrt(12² + 5²)
    // = 13.
    float length = 0;
    for (const auto& [from, to] : rim) length += Distance(from, to);
    // The L's outline less the covered end, the two sides that both boxes share at its corner, and the triangle's two.
    EXPECT_NEAR(length, 130 + 20 + 26, 0.6);
}

/// The window outlives the match services.
struct WithWindow {
    // Bases are built in the order they are listed and destroyed in reverse, so Arenas lists
    // WithWindow first. As a plain member of Arenas the driver would be gone before
    // MatchServicesFixture is torn down.
    JourneyDriver driver;
};

/// An arena with its structures, as the match camera shows it.
class Arenas : protected WithWindow, public MatchServicesFixture, public testing::WithParamInterface<std::string> {
protected:
    // The arena is stored before anything is built, because the loop below reads its placements
    // from GameManager::arena. The list needs at least one entry, as front() stands in for a name
    // without a row.
    void SetUp() override {
        const auto arenas = ReadJson<std::vector<DataArena>>(StandInData("arenas"));
        const auto row = std::ranges::find(arenas, GetParam(), &DataArena::scene);
        // The tutorial's structures stand as in the first arena.
        GameManager::arena = row != arenas.end() ? *row : arenas.front();
        Template::Load("Match/MatchView").Instantiate();
        if (row != arenas.end()) {
            Scenes::LoadNow(GetParam());
        } else {
            Template::Load("Arenas/" + GetParam()).Instantiate();
        }
        uint8_t nid = 0;
        for (const DataArenaPrefab& place : GameManager::arena.prefabs) Build(place, ++nid);
        const auto pad = Template::Load("Powerups/PowerupSpawner").Instantiate({0, 0, 52}, {});
        pad->GetComponent<PowerupSpawner>()->SetSpawned(true);
        driver.Step(2);
        CameraManager::ActiveGame();
    }

    // place.point holds x, z and yaw: {10, 20, 90} stands at (10, 0, 20), turned by 90 degrees.
    // The id and team are set first so that OnStartClient finds them. A spawn platform goes into
    // InteractableSpawn::bases and returns early, so it skips Interactable::Add and the sync that
    // gives the others full health.
    static void Build(const DataArenaPrefab& place, uint8_t nid) {
        const std::string path = "Interactables/" + FindRow(PrefabIO::data, &DataPrefab::id, place.id)->prefab;
        const auto made = Template::Load(path)
                              .Instantiate({place.point[0], 0, place.point[1]}, YawRotation(place.point[2]))
                              ->GetComponent<Interactable>();
        made->nid = nid;
        made->team = place.team;
        made->OnStartClient();
        if (const auto platform = made->object->GetComponent<InteractableSpawn>()) {
            InteractableSpawn::bases[place.team] = platform;
            return;
        }
        Interactable::Add(made);
        made->OnInteractableSync(made->healthMax, BitInteractable::None, place.point[2], place.team);
    }

    /// Saves what a player of team A sees from there.
    void Look(const std::string& name, Vec3 at) {
        // Yaw 90 looks along +x, so the camera stands 42 behind the point and 146 above it: "home"
        // at (-165, 0, 0) is seen from (-207, 146, 0).
        SceneObject& camera = *CameraManager::Instance->cameraTransform;
        camera.SetPosition(at + Vec3(-42, 146, 0));
        camera.SetEulerAngles({73, 90, 0});
        driver.Screenshot(fmt::format("arena_{}_{}", GetParam(), name));
        const RenderStats stats = Rendering::Stats();
        RecordProperty(name, fmt::format("{} draw calls, {} triangles", stats.drawCalls, stats.triangles));
        // EXPECT rather than ASSERT, so the remaining views are still saved after one goes over
        // its budget.
        EXPECT_LE(stats.drawCalls, 45) << name;
        EXPECT_LE(stats.triangles, 18000) << name;
    }
};

TEST_P(Arenas, AreDressedAndStayWithinTheirBudget) {
    const auto dressing = Scenes::FindComponent<ArenaDressing>();
    for (const NavLayout::Block& block : dressing->surface->layout.blocks) {
        if (block.kind == "base" || block.kind == "tower") continue;
        EXPECT_THAT(dressing->props, testing::Contains(testing::Field(&ArenaDressing::Prop::kind, block.kind)))
            << "an invisible block";
    }
    EXPECT_EQ(Scenes::FindComponents<TeamStamp>().size(), GameManager::arena.teams);
    for (const auto& base : Scenes::FindComponents<InteractableBase>()) {
        ASSERT_TRUE(base->teamStamp);
        EXPECT_EQ(base->teamStamp->team, base->team);
        // Turned by the stamp's rotation, (-125, 0, 0) has to land on the base. An unturned stamp
        // thus belongs to a base at that point, one turned by 180 degrees to a base at (125, 0,
        // 0).
        EXPECT_THAT(base->teamStamp->object->Rotation() * Vec3(-125, 0, 0), IsAbout(base->object->Position()));
    }

    driver.Wait(4);
    // Comes before the first Look, which overwrites the camera's position and angles.
    driver.Screenshot(fmt::format("arena_{}_orbit", GetParam()));
    Look("home", {-165, 0, 0});
    Look("gate", {-92, 0, -8});
    Look("middle", {-15, 0, 10});
    Look("edge", {-25, 0, 66});
    Look("far", {95, 0, 8});
}

TEST_P(Arenas, ShowTheirStructuresFalling) {
    // A vector of its own, so erasing the other teams leaves the registry alone. The test relies
    // on its order: the first entry has to be the base, and there must be at least three.
    std::vector<Ref<Interactable>> home = Interactable::All();
    std::erase_if(home, [](const Ref<Interactable>& each) { return each->team != TypeTeam::A; });
    const Ref<InteractableBase> base = home.front()->object->GetComponent<InteractableBase>();
    GameManager::OpenGates(true);
    driver.Step();
    float share = 0.9f;
    for (const Ref<Interactable>& each : home) {
        // The share drops before it is used, so successive walls are left with 0.68, 0.46, 0.24
        // and 0.02 of their health. A fifth would go below zero.
        if (each->type == TypeInteractable::Wall) each->OnHealth(each->healthMax * (share -= 0.22f));
    }
    base->SelectTarget(0, home.back()->nid);
    driver.Wait(1.5f);
    home.back()->OnHealth(100);
    FxPool::Explosion(home.back()->object);
    FxPool::ExplosionTank(home[2]->object);
    driver.Step(3);
    Look("damaged", {-105, 0, 0});

    for (const Ref<Interactable>& each : home) {
        each->OnHealth(0);
        each->OnBitInteractable(BitInteractable::Dead);
    }
    driver.Wait(0.3f);
    // Taken 0.3 seconds after the deaths, while the collapse is under way; the ruins follow four
    // seconds later. Look applies the same budget to both, so the effects of falling have to fit
    // in it.
    Look("falling", {-105, 0, 0});
    driver.Wait(4);
    Look("ruins", {-105, 0, 0});
}

// The parameter doubles as the test's suffix, where GoogleTest accepts letters, digits and
// underscores, so a new arena name has to keep to these.
INSTANTIATE_TEST_SUITE_P(All, Arenas, testing::Values("ArenaFoundry", "ArenaGlacier", "ArenaNebula", "OnBoarding"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace hb
