#include <gmock/gmock.h>

#include "game/game_x.h"
#include "lounge/portraits/render_boxes.h"
#include "platform/application.h"
#include "platform/render/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/rendering.h"
#include "platform/scene/scenes.h"
#include "presentation/appearance/appearance_palette.h"
#include "presentation/appearance/tank_model.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/tank_catalogue.h"

namespace hb {
namespace {

class TankArt : public testing::Test {
protected:
    ~TankArt() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    static std::filesystem::path Screenshot(const std::string& name) {
        return std::filesystem::path(BuildInfo::kSourceFolder) / "build/screenshots" / (name + ".png");
    }

    /// Saves the skins' portraits side by side, and expects each to fill a fair share of its frame.
    static void SaveSheet(const std::string& name, const std::vector<DataSkin>& skins, int columns, BitRenderBox bit) {
        constexpr Pixel kBackdrop{52, 40, 104, 255};
        const int size = HasAny(bit, BitRenderBox::MidResolution) ? 512 : 256;
        const int count = static_cast<int>(skins.size());
        Bitmap sheet(columns * size, (count + columns - 1) / columns * size, kBackdrop);
        for (int i = 0; i < count; ++i) {
            const Ref<RenderBox> box = RenderBoxes::Set(skins[i], bit);
            RunFor(150);
            const Bitmap portrait = box->thisCamera->targetTexture->ReadPixels();
            int covered = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    if (portrait.At(x, y).a < 128) continue;
                    sheet.At(i % columns * size + x, i / columns * size + y) = portrait.At(x, y);
                    ++covered;
                }
            }
            EXPECT_GT(covered, size * size / 5) << skins[i].id;
        }
        EXPECT_TRUE(LocalFiles::Write(Screenshot(name), sheet.EncodePng()));
    }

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
    const auto play = [&](const char* state) {
        model->GetComponent<Animator>()->Play(state);
        RunFor(1000);
        return model->GetComponent<AppearancePalette>()->material->MainColor().r;
    };
    EXPECT_LT(play("Dead"), 0.5F);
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

TEST_F(TankArt, TwentyTanksFitTheBudgetOfAMatch) {
    constexpr int kTanks = 20;
    Scenes::LoadNow("TankParade");
    for (int i = 0; i < kTanks; ++i) {
        const int row = i / 4;
        const DataSkin skin = TankCatalogue::Skin((i % 8 + 1) * 100 + 1 + i / 8);
        const Ref<SceneObject> holder = SceneObject::Create("Holder");
        holder->SetPosition(Vec3(i % 4 * 14 - 21, 0, 36 - row * 17));
        holder->SetYaw(static_cast<float>(150 + i * 47));
        const Ref<SceneObject> model = TankModel::Create(skin, 1, *holder);
        TankModel::Paint(*model, skin, 1);
        model->GetComponent<AppearancePalette>()->material->SetColor(
            "_TeamColor", GameX::GetTeamColor(row % 2 == 0 ? TypeTeam::A : TypeTeam::B));
    }
    RunFrames();
    app.SaveScreenshot(Screenshot("tanks_from_above"));
    RecordProperty("drawCalls", Rendering::Stats().drawCalls);
    RecordProperty("triangles", Rendering::Stats().triangles);
    EXPECT_LE(Rendering::Stats().drawCalls, 70);
}

}  // namespace
}  // namespace hb
