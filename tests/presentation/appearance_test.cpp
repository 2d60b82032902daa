/*
 * Checks that tanks in the lounge and in a match wear the right mesh, material and palette, and
 * that bad data is logged while the tank keeps a usable look. Most checks look at materials: Wears
 * compares the body's red tint with the first colour of a palette row. The lounge tests build the
 * scene path that the static Appearance calls put their tank under, and the match tests spawn
 * tanks through TankFixture. Changes may need frames to take effect, so many tests run some before
 * they look.
 */
#include "presentation/appearance/appearance.h"

#include <gmock/gmock.h>

#include "devtools/admin/admin_get_json.h"
#include "game/game_x.h"
#include "lounge/models/high_score_load_model.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/render/animation/animator.h"
#include "platform/render/effects/sprite_renderer.h"
#include "platform/render/effects/trail_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "presentation/appearance/appearance_palette.h"
#include "presentation/appearance/tank_model.h"
#include "tests/game/tank_fixture.h"
#include "tests/support/tank_catalogue.h"

namespace hb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

MaterialPtr MaterialOf(SceneObject& root, std::string_view part = "Body") {
    return root.FindDescendant(part)->GetComponent<MeshRenderer>()->SharedMaterial();
}

// Compares one colour of the palette, so it tells two palettes apart if their first colours
// differ. The row is looked up in PaletteIO::data, which must still hold it.
bool Wears(SceneObject& root, int palette) {
    return MaterialOf(root)->GetColor("_TintRed") == GameX::HexToColor(RowById(PaletteIO::data, palette).colorRGBA[0]);
}

TEST(Skins, PackIntoTwentyNineBits) {
    // The mesh takes the lowest 6 bits, the material the next 7 and the palette 16 above them: 2 +
    // (3 << 6) + (17 << 13) = 2 + 192 + 139264 = 139458.
    EXPECT_EQ(Appearance::PackSkin({.mesh_id = 2, .material_id = 3, .palette_id = 17}), 139458U);
    // Each value is one too large for its bits and is cut to 0, rather than spilling into its
    // neighbour.
    EXPECT_EQ(Appearance::PackSkin({.mesh_id = 64, .material_id = 128}), 0U);
    // Of 32 set bits the upper three are dropped, which leaves 2^29 - 1.
    EXPECT_EQ(Appearance::PackSkin(Appearance::UnpackSkin(0xFFFFFFFF)), 536870911U);
}

class LoungeTank : public testing::Test {
protected:
    LoungeTank() {
        for (const char* name : {"CanvasLounge", "TankPlato", "TankPlatoPartyNumber0", "Model"}) {
            // Each object becomes the parent of the next, so stage ends up as "Model" at the
            // bottom of the chain.
            stage = SceneObject::Create(name, stage);
        }
    }
    // The body of a destructor runs before the members go, so the frame loop is shut down while
    // the catalogue and the log capture still exist.
    ~LoungeTank() override { FrameLoop::Shutdown(); }

    TankCatalogue catalogue;
    LogCapture log;
    Ref<SceneObject> stage;
};

TEST_F(LoungeTank, IsRebuiltOnlyForAnotherMesh) {
    Appearance::GetLoungeTank(2, false);
    const Ref<SceneObject> first = stage->Child(0);
    EXPECT_TRUE(Wears(*first, 2));

    Appearance::GetLoungeTank(2, false);
    Appearance::SetLoungeSkin(TankCatalogue::Skin(202));
    RunFrames();
    // The handle turns false once its object is destroyed. This shows that the same tank was
    // repainted, and it must hold before the tank is looked at.
    ASSERT_TRUE(first);
    EXPECT_TRUE(Wears(*first, 5));
    // The new skin has mesh 0 and material 0, so the palette's bits are all that is left.
    EXPECT_EQ(Appearance::mySkinPacked, 5U << 13);

    Appearance::SetLoungeSkin(TankCatalogue::Skin(204));
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(stage->ChildCount(), 1);
    EXPECT_TRUE(Wears(*stage, 9));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LoungeTank, RemembersSkinsMostRecentFirstAndDropsADamagedFile) {
    Appearance::SetLoungeSkin(TankCatalogue::Skin(203));
    Appearance::GetLoungeTank(1, false);
    Appearance::GetLoungeTank(2, false);
    // Empties the list in memory, so that what is found after loading can only have come from the
    // file.
    Appearance::mySkins.clear();
    Appearance::LoadMySelectedSkin();
    EXPECT_THAT(Appearance::mySkins,
                ElementsAre(testing::Field(&DataSkin::id, 203), testing::Field(&DataSkin::id, 101)));
    EXPECT_EQ(Appearance::GetMySelectedSkin(3).id, 301);

    const auto file = catalogue.folder.path / "mySkinDefaults";
    ASSERT_TRUE(LocalFiles::Write(file, "rubbish"));
    Appearance::LoadMySelectedSkin();
    // A file that cannot be read leaves the list in memory alone. The file itself is removed, so
    // it does not fail again at the next start.
    EXPECT_EQ(Appearance::mySkins.size(), 2U);
    EXPECT_FALSE(LocalFiles::Exists(file));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("LoadMySelectedSkin fail")));
}

TEST_F(LoungeTank, ABrokenPaletteLeavesThePaintAsItWas) {
    // Three kinds of fault: 900 has too few colours, 901 has one that is no hex number, and 902 is
    // missing from PaletteIO and stands in the admin data alone.
    PaletteIO::data.push_back({.id = 900, .colorRGBA = {"FF0000"}});
    PaletteIO::data.push_back({.id = 901, .colorRGBA = {"FF0000", "FF0000", "FF0000", "purple"}});
    AdminGetJSON<std::vector<DataPalette>>::data = {RowById(PaletteIO::data, 7)};
    AdminGetJSON<std::vector<DataPalette>>::data[0].id = 902;
    Appearance::GetLoungeTank(2, true);
    const auto palette = stage->GetComponentInChildren<AppearancePalette>();
    for (const uint16_t id : {900, 901, 902}) {
        palette->Set(id);
        EXPECT_TRUE(Wears(*stage, 2));
        EXPECT_EQ(palette->material, MaterialOf(*stage));
    }
    EXPECT_EQ(log.errors.size(), 3U);

    // With PaletteIO empty the admin data is used, and 902 is found there as a copy of palette 7.
    // Wears would look in the emptied table, so the colour is compared directly.
    PaletteIO::data.clear();
    palette->Set(902);
    EXPECT_EQ(MaterialOf(*stage)->GetColor("_TintRed"), GameX::HexToColor("5FAE3A"));
}

TEST_F(LoungeTank, AShowcaseModelStandsStillInItsOwnPalette) {
    const Ref<SceneObject> model = TankModel::Create(TankCatalogue::Skin(101), 2, *stage);
    stage->AddComponent<HighScoreLoadModel>();
    RunFrames();
    EXPECT_TRUE(Wears(*model, 19));
    EXPECT_FALSE(model->GetComponent<Animator>()->IsEnabled());
}

using MatchTankLook = TankFixture;

TEST_F(MatchTankLook, ShowsItsOwnPaletteTeamAndTrail) {
    const auto tank = Spawn(TypeTeam::A, {0, 0, 0});
    const auto rival = Spawn(TypeTeam::B, {20, 0, 0});
    EXPECT_TRUE(Wears(*tank->model, 1));
    // The tracks need their own material, since driving shifts its texture and would otherwise
    // shift the body's too.
    EXPECT_NE(MaterialOf(*tank->model, "Tracks"), MaterialOf(*tank->model));
    for (const auto& each : {tank, rival}) {
        const Color team = GameX::GetTeamColor(each->team);
        EXPECT_EQ(MaterialOf(*each->model)->GetColor("_TeamColor"), team);
        EXPECT_EQ(each->object->Find("VisualFX/TeamRing")->GetComponents<SpriteRenderer>().back()->color, team);
    }

    const auto trail = tank->object->GetComponentInChildren<TrailRenderer>();
    EXPECT_FALSE(trail->IsEnabled());
    tank->appearance->SpeedTails(true);
    EXPECT_TRUE(trail->IsEnabled());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(MatchTankLook, OnlyTheTankThatIsHitBlinksAndOnlyTheOneThatDrivesRunsItsTracks) {
    const auto tank = Spawn(TypeTeam::A, {0, 0, 0});
    // Same team and same kind of spawn, so the two tanks would show each other's blink and track
    // movement if they shared a material.
    const auto other = Spawn(TypeTeam::A, {0, 0, 20});
    RunFrames(3);
    tank->OnHealth(50);
    EXPECT_GT(MaterialOf(*tank->model, "Head")->GetFloat("_HitBlink"), 0);
    EXPECT_EQ(MaterialOf(*other->model, "Head")->GetFloat("_HitBlink"), 0);

    tank->agent->SetDestination({15, 0, 0});
    RunFor(500);
    EXPECT_GT(MaterialOf(*tank->model, "Tracks")->mainTextureOffset.y, 0);
    EXPECT_EQ(MaterialOf(*other->model, "Tracks")->mainTextureOffset.y, 0);
}

TEST_F(MatchTankLook, AnUnknownSkinIsLoggedAndTheTankPlaysOn) {
    // One field is wrong in each case, which is why one error is expected and no more. The values
    // 63, 99 and 999 fit into their bits, so they survive packing and reach the lookup unchanged.
    // An empty skin packs to 0 and has a message of its own.
    const std::pair<DataSkin, const char*> cases[] = {
        {{.mesh_id = 63, .palette_id = 1}, "no tank model Tanks/Tank02_Skin63_L1"},
        {{.material_id = 99, .palette_id = 1}, "no tank material Materials/Tank2/Mesh00_Material99_L1"},
        {{.palette_id = 999}, "AppearancePalette palette_id:999"},
        {{}, "palette is NULL or tank.palette_id is zero:0"}};
    for (const auto& [skin, error] : cases) {
        log.errors.clear();
        GCTankSpawn record = Record(TypeTeam::A, {0, 0, 0});
        record.skin = Appearance::PackSkin(skin);
        const auto tank = Spawn(record);
        RunFrames(3);
        EXPECT_TRUE(tank->active);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(error)));
    }
}

}  // namespace
}  // namespace hb
