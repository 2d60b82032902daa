/*
 * Checks the pure helpers behind the editor tools and the model viewer: caller information, colour
 * parsing, card faces, packed ids and angle limits. Two tests also build small scenes, one with
 * palette buttons under a skin editor and one with an orbiting camera, and shut the frame loop
 * down at the end. The camera distance and its limit are static, so the viewer test sets both
 * before it turns the camera.
 */
#include <gmock/gmock.h>

#include "devtools/debug/debug_diagnostics.h"
#include "devtools/editors/admin_tank_selector.h"
#include "devtools/editors/palette_colours.h"
#include "devtools/editors/tool_button_palette.h"
#include "devtools/editors/tool_card.h"
#include "devtools/editors/tool_skin.h"
#include "devtools/viewer/camera_orbit.h"
#include "devtools/viewer/model_viewer.h"
#include "platform/scene/frame_loop.h"
#include "tests/support/log_capture.h"

namespace hb {
namespace {

using testing::HasSubstr;

struct Caller {
    static std::string Where(int& line) {
        // The call to Info must stay on the very next line, because the expected number is this
        // line plus one. Anything inserted between them breaks the test.
        line = __LINE__ + 1;
        return DebugDiagnostics::Info();
    }
};

TEST(DebugDiagnostics, NamesTheCallingMethodItsFileAndLine) {
    int line = 0;
    const std::string info = Caller::Where(line);
    EXPECT_EQ(info, "Where from editors_test.cpp @ " + std::to_string(line));
}

TEST(PaletteColours, ReadSixOrEightDigitsAndShowAnythingElseAsLoggedBlack) {
    const LogCapture log;
    EXPECT_EQ(palette_colours::ToColor("FF8000", "test"), Color::FromBytes(255, 128, 0));
    // The last two digits are the opacity, 0x80 = 128; with six digits the colour is opaque.
    EXPECT_EQ(palette_colours::ToColor("FF800080", "test"), Color::FromBytes(255, 128, 0, 128));
    // Lengths of 0, 4, 7 and 10 are refused, and so are six characters that are not all hex
    // digits. "-F8000" has the right length, but a number parser that accepts a sign would let it
    // through.
    for (const char* bad : {"", "FF80", "FF80000", "GG8000", "-F8000", "FF8000FF00"}) {
        EXPECT_EQ(palette_colours::ToColor(bad, "Palette 9"), (Color{0, 0, 0, 1})) << bad;
    }
    EXPECT_EQ(palette_colours::At({"FF8000"}, 3, "Palette 9"), (Color{0, 0, 0, 1}));
    EXPECT_THAT(log.lines.back(), HasSubstr("Palette 9: colour 3 is missing"));
}

TEST(PaletteColours, SurfaceValuesGoAsWholeNumbersOfTwoDigits) {
    const std::vector<std::pair<float, std::string>> cases = {
        {0.4F, "00"}, {1.7F, "02"}, {12.3F, "12"}, {99.5F, "100"}, {-1.2F, "-01"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(palette_colours::TwoDigits(value), text) << value;
}

TEST(CardFaces, TheFirstRarityWinsAndARarityChangeKeepsTheOtherBits) {
    EXPECT_EQ(ToolCard::FaceOf(TypeCard::Rare | TypeCard::Legendary).frame, "ShopCardBlue");
    EXPECT_EQ(ToolCard::FaceOf(TypeCard::Rare | TypeCard::Legendary).gold, 500);
    EXPECT_EQ(ToolCard::FaceOf(TypeCard::Ability).stars, "Stars1");
    const TypeCard uncommonRareAbility = TypeCard::Uncommon | TypeCard::Rare | TypeCard::Ability;
    // 1034 is 1024 + 8 + 2, so three bits remain set after the change.
    EXPECT_EQ(static_cast<uint32_t>(ToolCard::WithRarity(uncommonRareAbility, TypeCard::Epic)), 1034U);
}

TEST(TankPicker, KeysPackTankMeshAndMaterial) {
    // The tank takes 6 bits, the mesh 7 and the material 8: 3 + 1 * 64 + 2 * 8192 = 16451. The
    // largest values fill all 21 bits.
    EXPECT_EQ(AdminTankSelector::SetID(3, 1, 2), 16451U);
    EXPECT_EQ(AdminTankSelector::SetID(63, 127, 255), 2097151U);
    // 64 and 128 are one past their ranges and are masked to 0, so they do not spill into the
    // neighbouring field.
    EXPECT_EQ(AdminTankSelector::SetID(64, 128, 0), 0U);
    EXPECT_EQ(AdminTankSelector::MaterialPath(5, 1, 2), "Materials/Tank5/Mesh01_Material02_L2");
}

TEST(SkinEditor, SendsTheMarkedPalettesInListOrder) {
    const Ref<SceneObject> editor = SceneObject::Create("SkinTool");
    const Ref<ToolSkin> skins = editor->AddComponent<ToolSkin>();
    // The ids are deliberately unsorted, so the expected texts show that list order is kept.
    for (const uint16_t id : {12, 3, 7}) {
        const Ref<ToolButtonPalette> button = SceneObject::Create("Palette", editor)->AddComponent<ToolButtonPalette>();
        button->palette_id = id;
        skins->toolButtonPalettes.emplace_back(id, button);
    }
    const auto mark = [&](std::initializer_list<bool> marks) {
        auto each = marks.begin();
        // Takes one mark per button, so the list passed in needs as many entries as there are
        // buttons.
        for (const auto& [id, button] : skins->toolButtonPalettes) button->active = *each++;
        return skins->MarkedPalettes();
    };
    EXPECT_EQ(mark({false, true, true}), "3,7");
    EXPECT_EQ(mark({true, false, true}), "12,7");
    EXPECT_EQ(mark({false, false, false}), "");
    FrameLoop::Shutdown();
}

TEST(ModelViewer, FindsModelsByKindAndKeepsTheOrbitInBounds) {
    EXPECT_EQ(ModelViewerButtonModelSelect::FolderOf(TypeInteractable::TankAI), "Tanks/");
    EXPECT_EQ(ModelViewerButtonModelSelect::FolderOf(TypeInteractable::Prop), "Prefabs/Props/");
    EXPECT_EQ(ModelViewerButtonModelSelect::FolderOf(TypeInteractable::Gate), "Interactables/");
    // Whole turns are removed before the limits apply: -370 becomes -10, which is within range,
    // while 500 becomes 140 and is cut to 80.
    EXPECT_EQ(CameraOrbit::ClampAngle(-370, -20, 80), -10);
    EXPECT_EQ(CameraOrbit::ClampAngle(500, -20, 80), 80);

    const Ref<SceneObject> target = SceneObject::Create("Target");
    const Ref<CameraOrbit> orbit = SceneObject::Create("Camera")->AddComponent<CameraOrbit>();
    orbit->target = target;
    CameraOrbit::distanceMax = 15;
    CameraOrbit::distance = 5;
    orbit->Orbit(1, 0, 0);
    // Used below as the size of the first turn, which holds because x starts at 0. Doubling the
    // distance from 5 to 10 has to double the next turn.
    const float nearTurn = orbit->x;
    CameraOrbit::distance = 10;
    orbit->Orbit(1, 0, 0);
    EXPECT_FLOAT_EQ(orbit->x - nearTurn, 2 * nearTurn) << "farther away, the same movement turns twice as far";
    // Negative vertical movement raises y; 50 frames are enough to press it against the upper
    // limit.
    for (int frame = 0; frame < 50; ++frame) orbit->Orbit(0, -10, 0);
    EXPECT_EQ(orbit->y, 80);
    // Negative scrolling moves the camera away, from 10 up to the maximum of 15.
    orbit->Orbit(0, 0, -10);
    EXPECT_EQ(CameraOrbit::distance, 15);
    FrameLoop::Shutdown();
}

}  // namespace
}  // namespace hb
