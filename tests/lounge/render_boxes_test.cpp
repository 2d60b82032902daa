/*
 * Exercises the pool that draws tank portraits off screen. The fixture brings up one pool of four
 * boxes, and the tests ask RenderBoxes::Set for a box, let time pass and then look at the box, its
 * pixels or the file that PortraitCache saved. Some requests give their box back once the picture
 * is saved, while others hold it until it is cleared, and most expectations turn on that
 * difference. The pool is reached through static calls, so each test needs its own fixture.
 */
#include "lounge/portraits/render_boxes.h"

#include <gmock/gmock.h>

#include "lounge/portraits/portrait_cache.h"
#include "platform/application.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/tank_catalogue.h"

namespace hb {
namespace {

class Portraits : public testing::Test {
protected:
    // Long enough for a started portrait to finish. The refresh test waits only 60 ms first, to
    // catch one halfway.
    static constexpr int kRenderMs = 150;

    // The template comes up inactive so that the box counts are in place before activation. With
    // 2, 1 and 1 boxes the low ones get indexes 0 and 1 and the hi-res one index 3.
    Portraits() {
        app.SetDrawing(false);
        const Ref<SceneObject> object = Template::Load("Portraits/RenderBoxes").InstantiateInactive();
        pool = object->GetComponent<RenderBoxes>();
        pool->numbersToCreateLowRes = 2;
        pool->numbersToCreateMidRes = pool->numbersToCreateHiRes = 1;
        object->SetActive(true);
    }
    // An error logged during a test fails it, even when its own expectations hold.
    ~Portraits() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    static std::vector<Pixel> Pixels(const RenderBox& box) {
        return box.thisCamera->targetTexture->ReadPixels().pixels;
    }

    // Members are built in this order and destroyed in reverse, so the log already captures while
    // the application starts and outlives it.
    TankCatalogue catalogue;
    LogCapture log;
    Application app{{.offscreen = true}};
    Ref<RenderBoxes> pool;
    // The four ids make up the saved file's name: tank 3, mesh 1, palette 12 and material 0 give
    // T3M1P12M0.png.
    const DataSkin skin{.tank_id = 3, .mesh_id = 1, .material_id = 0, .palette_id = 12};
};

TEST_F(Portraits, BoxesAreHandedOutByResolutionUntilCleared) {
    EXPECT_EQ(RenderBoxes::Set(skin, BitRenderBox::GenericIcon), pool->renderBoxes[0]);
    EXPECT_EQ(RenderBoxes::Set(skin, BitRenderBox::GenericIcon), pool->renderBoxes[1]);
    EXPECT_EQ(RenderBoxes::Set(skin, BitRenderBox::MidResolution | BitRenderBox::HiResolution), pool->renderBoxes[3]);
    RunFor(kRenderMs);
    // Finished icons keep their boxes. With both low boxes held the request comes back empty
    // instead of taking a larger free box.
    EXPECT_FALSE(RenderBoxes::Set(skin, BitRenderBox::GenericIcon));

    RenderBoxes::ClearLow();
    EXPECT_TRUE(RenderBoxes::Set(skin, BitRenderBox::GenericIcon));
    // ClearLow gave back the low boxes only, so this request fails although one of them is free
    // again.
    EXPECT_FALSE(RenderBoxes::Set(skin, BitRenderBox::ShopTankAnimated));
    RenderBoxes::ClearAll();
    EXPECT_TRUE(RenderBoxes::Set(skin, BitRenderBox::ShopTankAnimated));
}

TEST_F(Portraits, ASavedOneFreesItsBoxAndAnUnreadableOneCountsAsMissing) {
    const Ref<RenderBox> box = RenderBoxes::Set(skin, BitRenderBox::GarageSkin);
    RunFor(kRenderMs);
    EXPECT_FALSE(box->isUsed);
    EXPECT_EQ(box->modelTransform->ChildCount(), 0);
    ASSERT_TRUE(PortraitCache::Load(skin));
    EXPECT_EQ(PortraitCache::Load(skin)->Width(), 256);

    // The file exists but holds no image. Load has to return null without logging an error, or the
    // fixture's destructor fails the test.
    ASSERT_TRUE(LocalFiles::Write(catalogue.folder.path / "Skins/T3M1P12M0.png", "rubbish"));
    EXPECT_FALSE(PortraitCache::Load(skin));
}

TEST_F(Portraits, ClearingCancelsAndAFailedWriteStillEnds) {
    RenderBoxes::Set(skin, BitRenderBox::GarageSkin);
    // Just enough to have the portrait under way, so that ClearAll has something to cancel.
    RunFrames();
    RenderBoxes::ClearAll();
    const Ref<RenderBox> next = RenderBoxes::Set(TankCatalogue::Skin(101), BitRenderBox::GenericIcon);
    RunFor(kRenderMs);
    // A cancelled job that still ran on would save this file, or release a box that the next
    // request now holds.
    EXPECT_FALSE(PortraitCache::Load(skin));
    EXPECT_TRUE(next->isUsed);

    // A plain file at the folder's path makes the save fail. The box must come back all the same,
    // or each failed write would cost the pool one box.
    ASSERT_TRUE(LocalFiles::Write(PortraitCache::Folder(), "a file where the folder should be"));
    const Ref<RenderBox> box = RenderBoxes::Set(skin, BitRenderBox::GarageSkin);
    RunFor(kRenderMs);
    EXPECT_FALSE(box->isUsed);
}

TEST_F(Portraits, ARefreshReplacesATrackedOneEvenWhileItIsUnderWay) {
    // This box draws the skin that the refresh asks for and serves as the model to compare with.
    const Ref<RenderBox> expected = RenderBoxes::Set(skin, BitRenderBox::GenericIcon);
    const Ref<RenderBox> tracked = RenderBoxes::Set(TankCatalogue::Skin(301), BitRenderBox::MyTankSelector);
    RunFor(60);
    RenderBoxes::RefreshTankSelector(skin, BitRenderBox::MyTankSelector);
    RunFor(kRenderMs);

    const std::vector<Pixel> wanted = Pixels(*expected), got = Pixels(*tracked);
    int alike = 0;
    // Counts the visible pixels whose green lies within 8 of the model's. With 1000 visible pixels
    // in the model, more than 900 must agree. Both pictures are read by the same index, so they
    // must be of one size.
    for (size_t i = 0; i < got.size(); ++i) alike += got[i].a > 0 && std::abs(got[i].g - wanted[i].g) < 8 ? 1 : 0;
    EXPECT_GT(alike, 0.9 * static_cast<double>(std::ranges::count_if(wanted, &Pixel::a)));
}

TEST_F(Portraits, ARefreshForASkinOfNoTankLeavesUntrackedBoxesAlone) {
    const Ref<RenderBox> icon = RenderBoxes::Set(skin, BitRenderBox::GenericIcon);
    RunFor(kRenderMs);
    const std::vector<Pixel> before = Pixels(*icon);
    // A default skin names no tank. A search by tank must not take a box that merely has no tank
    // noted for a match.
    RenderBoxes::RefreshTankSelector(DataSkin{}, BitRenderBox::MyTankSelector);
    RunFor(kRenderMs);
    EXPECT_EQ(Pixels(*icon), before);
    EXPECT_FALSE(pool->renderBoxes[1]->isUsed) << "a free box is not taken either";
}

TEST_F(Portraits, AShopTanksPortraitStaysUpToBeTurnedAndDrawsOnlyWhileLive) {
    const Ref<RenderBox> box = RenderBoxes::Set(skin, BitRenderBox::ShopTankAnimated);
    RunFor(kRenderMs);
    EXPECT_TRUE(box->isUsed);
    EXPECT_GT(box->modelTransform->ChildCount(), 0) << "the model stays for the swipe to turn";
    // The camera is off once the still picture is drawn, and SetLive switches it on for as long as
    // the model turns.
    EXPECT_FALSE(box->thisCamera->IsEnabled());
    box->SetLive(true);
    EXPECT_TRUE(box->thisCamera->IsEnabled());
    box->Clear();
    EXPECT_FALSE(box->thisCamera->IsEnabled());
    EXPECT_FALSE(box->isUsed);
}

TEST_F(Portraits, AUserWhoKeepsAPictureGetsACopyOfItsOwn) {
    const Ref<RenderBox> box = RenderBoxes::Set(skin, BitRenderBox::ShopCardSkin);
    TexturePtr kept;
    // The listener has to be added before frames run, since the picture is announced while they
    // do.
    box->pictured.Add([&kept](TexturePtr picture) { kept = std::move(picture); });
    RunFor(kRenderMs);
    ASSERT_NE(kept, nullptr);
    // The box is free again by now, so a shared texture would change under its user with the next
    // portrait.
    EXPECT_NE(kept, box->Picture());
    EXPECT_EQ(kept->Width(), box->Picture()->Width());
    EXPECT_FALSE(box->isUsed) << "the box is recycled";
}

}  // namespace
}  // namespace hb
