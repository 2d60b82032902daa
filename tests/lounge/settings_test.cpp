/*
 * Checks how the graphics, volume and frame rate settings reach the engine, and which value wins
 * when a built-in, a stored and a slider value compete. The settings live in static members that
 * outlast a test, so each case first sets whatever it depends on.
 */
#include <gmock/gmock.h>

#include "game/game_x.h"
#include "lounge/audio/audio_2d.h"
#include "lounge/settings/page_my_settings.h"
#include "platform/io/local_store.h"
#include "platform/render/quality.h"
#include "platform/render/screen.h"
#include "tests/support/temp_data_folder.h"

namespace hb {
namespace {

TEST(Settings, GraphicsChooseTheDetailLevelsAndShrinkOnlyBigDisplaysWhenLow) {
    struct Case {
        int gfx, width, height;
        uint8_t mesh, material, meshLounge, materialLounge;
        float scale;
    };
    // Only the lowest setting shrinks, and only on a big display: 1440 by 2960 is drawn at 0.75,
    // while 1200 by 1200 keeps 1.
    const std::vector<Case> cases = {
        {2, 540, 960, 1, 2, 2, 2, 1},       {1, 540, 960, 1, 1, 2, 2, 1},   {0, 540, 960, 1, 1, 2, 1, 1},
        {0, 1440, 2960, 1, 1, 2, 1, 0.75F}, {0, 1200, 1200, 1, 1, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gfx);
        Screen::SetSize(c.width, c.height);
        // Put back for each row, because the scale of 0.75 from one row would otherwise carry over
        // into the next.
        Quality::SetRenderScale(1);
        EXPECT_EQ(PageMySettings::SetGFX(static_cast<float>(c.gfx)), static_cast<float>(c.gfx));
        EXPECT_EQ(GameX::meshLevel, c.mesh);
        EXPECT_EQ(GameX::materialLevel, c.material);
        EXPECT_EQ(GameX::meshLevelLounge, c.meshLounge);
        EXPECT_EQ(GameX::materialLevelLounge, c.materialLounge);
        EXPECT_FLOAT_EQ(Quality::RenderScale(), c.scale);
    }
    // Out of range: the levels stay.
    PageMySettings::SetGFX(7);
    // The last row left 1 here, where the higher settings give 2, so a change would show.
    EXPECT_EQ(GameX::materialLevelLounge, 1);
}

TEST(Settings, StoredValuesApplyAtStartAndMissingOnesLeaveTheBuiltIn) {
    TempDataFolder folder;
    PageMySettings::_vol = 0.75F;
    PageMySettings::_gfx = 2;
    PageMySettings::_fps = 0;
    // Nothing is stored in the fresh folder yet, so the three values above apply, and 0 for the
    // frame rate means 30.
    PageMySettings::Set();
    EXPECT_FLOAT_EQ(Audio2D::masterVolume, 0.75F);
    EXPECT_EQ(Quality::TargetFrameRate(), 30);

    LocalStore::SetFloat("MyVol", 0.2F);
    LocalStore::SetInt("MyGFX", 1);
    LocalStore::SetInt("MyFPS", 1);
    PageMySettings::Set();
    EXPECT_FLOAT_EQ(Audio2D::masterVolume, 0.2F);
    EXPECT_EQ(Quality::Level(), 1);
    EXPECT_EQ(Quality::TargetFrameRate(), 60);
    // A value from a slider wins over the stored one until it is stored itself.
    EXPECT_FLOAT_EQ(PageMySettings::SetVolume(0.9F), 0.9F);
    // A negative volume asks for the stored one. It is still 0.2, as the 0.9 was applied without
    // being written.
    EXPECT_FLOAT_EQ(PageMySettings::SetVolume(-1), 0.2F);
}

}  // namespace
}  // namespace hb
