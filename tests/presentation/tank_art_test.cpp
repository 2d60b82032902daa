/*
 * Builds tank models and whole tanks in an offscreen application, checks what the game needs of
 * them and writes PNG sheets and screenshots for people to look at. The TankArt tests work on
 * single models and on portraits taken by render boxes, while the TankParade tests spawn a grid of
 * tanks in a scene of its own. Playing a state, setting a skin or spawning a tank takes effect
 * over the frames that follow, so the tests run frames before they read colours, pixels or draw
 * calls. Both groups also fail on logged errors.
 */
#include <gmock/gmock.h>

#include "game/game_x.h"
#include "game/match/game_manager.h"
#include "game/tank/tank_stealth_effect.h"
#include "lounge/portraits/render_boxes.h"
#include "platform/application.h"
#include "platform/render/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/rendering.h"
#include "platform/scene/scenes.h"
#include "presentation/appearance/appearance.h"
#include "presentation/appearance/appearance_palette.h"
#include "presentation/appearance/tank_model.h"
#include "tests/game/tank_fixture.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/tank_catalogue.h"

namespace hb {
namespace {

// Holds for level 1 models only; the level 2 models are built and painted in the same test without
// a limit.
constexpr size_t kMostTrianglesInAMatch = 1400;

// Adds up the indices of the model's mesh renderers and divides once at the end, as three indices
// make a triangle.
size_t Triangles(const SceneObject& model) {
    size_t indices = 0;
    for (const auto& renderer : model.GetComponentsInChildren<MeshRenderer>())
        indices += renderer->mesh->Indices().size();
    return indices / 3;
}

std::filesystem::path Screenshot(const std::string& name) {
    return std::filesystem::path(BuildInfo::kSourceFolder) / "build/screenshots" / (name + ".png");
}

class TankArt : public testing::Test {
protected:
    // Runs after the test body but before the members are destroyed, so an error logged at any
    // time up to then fails the test that caused it.
    ~TankArt() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    /// Saves the skins' portraits side by side, and expects each to fill a fair share of its frame.
    static void SaveSheet(const std::string& name, const std::vector<DataSkin>& skins, int columns, BitRenderBox bit) {
        constexpr Pixel kBackdrop{52, 40, 104, 255};
        // Must equal the side of the box's target texture, because the loops below read the
        // portrait at every x and y below it.
        const int size = HasAny(bit, BitRenderBox::MidResolution) ? 512 : 256;
        const int count = static_cast<int>(skins.size());
        // Rounds the number of rows up: 10 skins in 3 columns give (10 + 2) / 3 = 4 rows, the last
        // with one portrait.
        Bitmap sheet(columns * size, (count + columns - 1) / columns * size, kBackdrop);
        for (int i = 0; i < count; ++i) {
            const Ref<RenderBox> box = RenderBoxes::Set(skins[i], bit);
            RunFor(150);
            const Bitmap portrait = box->thisCamera->targetTexture->ReadPixels();
            int covered = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    // Pixels less than half opaque count as background: the sheet keeps its
                    // backdrop there and the portrait gets no credit for them.
                    if (portrait.At(x, y).a < 128) continue;
                    // With 7 columns, skin 8 goes to column 1 of row 1, so its pixels start at
                    // (size, size).
                    sheet.At(i % columns * size + x, i / columns * size + y) = portrait.At(x, y);
                    ++covered;
                }
            }
            // At 256 pixels a side, more than 13107 must be covered. A failure does not stop the
            // loop, so the sheet is still saved and shows the bad portrait.
            EXPECT_GT(covered, size * size / 5) << skins[i].id;
        }
        EXPECT_TRUE(LocalFiles::Write(Screenshot(name), sheet.EncodePng()));
    }

    // Members are built in this order and destroyed in reverse: the log is listening before the
    // application starts, and the catalogue outlives both.
    TankCatalogue catalogue;
    LogCapture log;
    Application app{{.offscreen = true}};
};

TEST_F(TankArt, EverySkinHasWhatTheGameAsksOfAModel) {
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    for (const DataSkin& skin : SkinIO::data) {
        for (const int level : {1, 2}) {
            SCOPED_TRACE(skin._id);
            const Ref<SceneObject> model = TankModel::Create(skin, level, *holder);
            ASSERT_TRUE(model);
            EXPECT_TRUE(TankModel::Paint(*model, skin, level));
            if (level == 1) EXPECT_LE(Triangles(*model), kMostTrianglesInAMatch);
            // Tanks 4 and 5 carry two turrets under separate names; for the others both lookups
            // below ask for the same "Turret".
            const bool twin = skin.tank_id == 4 || skin.tank_id == 5;
            EXPECT_TRUE(model->FindDescendant(twin ? "TurretLeft" : "Turret"));
            EXPECT_TRUE(model->FindDescendant(twin ? "TurretRight" : "Turret"));
            for (const char* state :
                 {"Reset", "Start", "Stop", "Shoot", "Hit", "Dead", "MenuIdle", "PoseL", "PoseR", "Dance"}) {
                EXPECT_TRUE(model->GetComponent<Animator>()->HasState(state)) << state;
            }
        }
    }
}

TEST_F(TankArt, AWreckStaysOneUntilItRespawns) {
    const Ref<SceneObject> model = TankModel::Create(TankCatalogue::Skin(201), 1, *SceneObject::Create("Holder"));
    // Each call continues from the state that the one before left, so the order of the
    // expectations below is part of the test.
    const auto play = [&](const char* state) {
        model->GetComponent<Animator>()->Play(state);
        RunFor(1000);
        return model->GetComponent<AppearancePalette>()->material->MainColor().r;
    };
    EXPECT_LT(play("Dead"), 0.5F);
    // "Stop" must not repaint a wreck; only the "Hit" after it brings the full colour back and the
    // head to its origin.
    EXPECT_LT(play("Stop"), 0.5F);
    EXPECT_EQ(play("Hit"), 1);
    EXPECT_EQ(model->FindDescendant("Head")->LocalPosition(), Vec3(0));
}

TEST_F(TankArt, ContactSheets) {
    Template::Load("Portraits/RenderBoxes").Instantiate();
    GameX::materialLevelLounge = 2;
    std::vector<DataSkin> defaults;
    for (const DataTank& tank : TankIO::data) defaults.push_back(TankCatalogue::Skin(tank.skin_id));
    SaveSheet("tanks", defaults, 3, BitRenderBox::ShopCardSkin);
    SaveSheet("tank_skins", SkinIO::data, 7, BitRenderBox::GenericIcon);
}

class TankParade : public TankFixture {
protected:
    // The app member is already built when this body runs, so the scene loads into a live
    // application.
    TankParade() { Scenes::LoadNow("TankParade", LoadMode::Additive); }

    /// Stands a tank in a grid of four columns, in the `variant`th skin of its type.
    Ref<InteractableTank> Add(int place, int variant, TypeTeam team) {
        // Place 5 is row 1 and type 6, standing at x = 1 * 14 - 21 = -7 and z = 34 - 17 = 17.
        // Types run from 1 to 8 and then repeat.
        const int row = place / 4, type = place % 8 + 1;
        GCTankSpawn record = Record(team, Vec3(place % 4 * 14 - 21, 0, 34 - row * 17), type);
        // Skin ids are the type times 100 plus a number from 1, so type 3 in variant 1 wears skin
        // 302.
        record.skin = Appearance::PackSkin(TankCatalogue::Skin(type * 100 + 1 + variant));
        const Ref<InteractableTank> tank = Spawn(record);
        tank->model->SetYaw(static_cast<float>(150 + place * 47));
        return tank;
    }

    Application app{{.offscreen = true}};
};

TEST_F(TankParade, TwentyTanksFitTheBudgetOfAMatch) {
    constexpr TypeTeam kTeams[] = {TypeTeam::A, TypeTeam::B, TypeTeam::C, TypeTeam::D};
    GameManager::isGameRunning = false;
    // The variant rises every eight places, when the types repeat, so no two tanks share a skin.
    // Each row of four is one team, and the fifth row is team A again.
    for (int i = 0; i < 20; ++i) Add(i, i / 8, kTeams[i / 4 % 4]);
    RunFrames(3);
    app.SaveScreenshot(Screenshot("tanks_from_above"));
    RecordProperty("drawCalls", Rendering::Stats().drawCalls);
    EXPECT_LE(Rendering::Stats().drawCalls, 70);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(TankParade, WrecksAndCloakedTanks) {
    GameManager::isGameRunning = false;
    std::vector<Ref<InteractableTank>> tanks;
    for (int i = 0; i < 16; ++i) tanks.push_back(Add(i, 0, TypeTeam::B));
    RunFrames(3);
    // The first eight tanks become wrecks and the other eight are cloaked, which makes tanks[8]
    // below the first cloaked one.
    for (int i = 0; i < 8; ++i) {
        tanks[i]->animator->Play("Dead");
        tanks[i + 8]->stealthSystem->Set(EStealthMode::SemiTransparent);
    }
    RunFor(1500);
    app.SaveScreenshot(Screenshot("tanks_wrecked_and_cloaked"));
    for (const auto& renderer : tanks[8]->meshRenderer) {
        EXPECT_TRUE(!renderer->IsEnabled() || renderer->SharedMaterial()->blend == Blend::Alpha)
            << renderer->object->name;
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace hb
