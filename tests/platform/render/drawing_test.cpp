/*
 * Renders real pictures offscreen and reads single pixels, the share of changed pixels or the
 * number of draw calls. Run moves the game on by fixed steps, while a screenshot draws the scene
 * as it stands without moving it on, so changes made between two pictures show up alone. At turns
 * a world point into a pixel through the camera under test, which ties the camera's own arithmetic
 * to what is drawn. Whatever a test draws, it also fails if an error was logged.
 */
#include <gmock/gmock.h>

#include "platform/application.h"
#include "platform/io/build_info.h"
#include "platform/io/content.h"
#include "platform/render/camera.h"
#include "platform/render/camera_filter.h"
#include "platform/render/debug_draw.h"
#include "platform/render/device_object.h"
#include "platform/render/effects/forcefield.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/sprite_renderer.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality.h"
#include "platform/render/rendering.h"
#include "platform/scene/scenes.h"
#include "tests/platform/render/make.h"
#include "tests/support/log_capture.h"

namespace hb {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class Drawing : public testing::Test {
protected:
    Drawing() { app.SetDrawing(false); }
    // The check runs while app and log both still exist, so it covers errors logged during the
    // test but not those of the application's own teardown.
    ~Drawing() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves by the same step for each frame, so the pictures do not depend on
            // how fast the machine is.
            Clock::Advance(kFixedStepMilliseconds);
            app.Step();
        }
    }

    Bitmap Save(const std::string& name) {
        // The saved file is for looking at; the tests compare the bitmap that is returned.
        app.SaveScreenshot(std::filesystem::path(BuildInfo::kSourceFolder) / "build/screenshots" / (name + ".png"));
        return app.Screenshot();
    }

    /// The screen's colour where `camera` shows a point of the world.
    Pixel At(const Camera& camera, Vec3 point) {
        const Bitmap screen = app.Screenshot();
        const Vec3 spot = camera.WorldToScreenPoint(point);
        // Screen points count up from the bottom and bitmap rows down from the top, so y 0 is row
        // height - 1. The point has to be in view, or the pixel lies outside the bitmap.
        return screen.At(static_cast<int>(spot.x), screen.height - 1 - static_cast<int>(spot.y));
    }

    static Ref<MeshRenderer> Block(Vec3 position, const std::string& color) {
        auto block = Make<MeshRenderer>(
            R"({"material": "Materials/Unlit", "shapes": {"shape": "box", "size": 2, "color": "slot0"}})", position);
        // The tint goes on the renderer's private material, so blocks of different colours do not
        // repaint each other. The colour must be valid hex, as the result is used unchecked.
        block->GetMaterial()->SetColor("_TintRed", *Color::FromHex(color));
        return block;
    }

    // Declared before the application so that it is already listening while the application
    // starts.
    LogCapture log;
    Application app{{.offscreen = true}};
};

/// The share of pixels that differ visibly.
double Changed(const Bitmap& a, const Bitmap& b) {
    double count = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Pixel p = a.pixels[i], q = b.pixels[i];
        // The differences of the three colours are added up and alpha is left out: 8 in each makes
        // 24 and does not count, one more does. Both bitmaps must have the same size.
        count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24 ? 1 : 0;
    }
    return count / static_cast<double>(a.pixels.size());
}

TEST_F(Drawing, TheShowcaseAndEachFilter) {
    Quality::SetTargetFrameRate(30);
    Scenes::LoadNow("RenderShowcase");
    Run(80);
    const Bitmap calm = app.Screenshot();
    for (const auto& root : Scenes::Roots()) root->SetActive(true);
    Scenes::FindComponent<Forcefield>()->OnHit({4, 6, -2});
    Run(16);
    const Bitmap plain = Save("render_showcase");
    EXPECT_GT(Changed(calm, plain), 0.03);
    EXPECT_LE(Rendering::Stats().drawCalls, 16);

    // No frame runs from here on, so a difference from the plain picture comes from the one filter
    // that is on. The last comparison shows that the filters leave nothing behind.
    for (const auto& filter : Camera::Main()->object->GetComponents<CameraFilter>()) {
        filter->SetEnabled(true);
        EXPECT_GT(Changed(plain, Save("render_" + filter->TypeName())), 0.1) << filter->TypeName();
        filter->SetEnabled(false);
    }
    EXPECT_EQ(Changed(plain, app.Screenshot()), 0);
}

TEST_F(Drawing, TheFullScreenPassRunsOnlyWhileAFilterOrScaleNeedsIt) {
    Quality::SetLevel(1);
    const auto filter = Make<Camera>("{}", {0, 0, -20})->object->AddComponent<GrayScaleFilter>();
    Block({}, "f00");
    const auto callsFor = [&](bool filtered, float scale) {
        filter->SetEnabled(filtered);
        Quality::SetRenderScale(scale);
        // The statistics describe the latest drawing, so a picture must be taken before they are
        // read.
        app.Screenshot();
        return Rendering::Stats().drawCalls;
    };
    const int direct = callsFor(false, 1);
    EXPECT_EQ(callsFor(true, 1), direct + 1);
    EXPECT_EQ(callsFor(false, 0.5f), direct + 1);
    // Going back to the first settings must drop the extra pass again.
    EXPECT_EQ(callsFor(false, 1), direct);
}

TEST_F(Drawing, ThingsAppearWhereTheCameraSaysAtAnyRenderScale) {
    // The viewport is the middle half of the screen's height; the point at y 15 falls above it,
    // where the screen stays black instead of the camera's blue.
    const auto camera = Make<Camera>(R"({"viewport": [0, 0.25, 1, 0.5], "backgroundColor": "#00f"})", {0, 0, -20});
    camera->object->tag = "MainCamera";
    Block({6, 5, 0}, "f00");
    // A negative scale mirrors the block and reverses the winding of its triangles; it must not
    // vanish through back-face culling.
    Block({-6, 5, 0}, "0f0")->object->SetLocalScale({-1, 1, 1});
    Block({0, -5, 0}, "f00")->object->SetLayer(3);
    // Mask 1 holds layer 0 alone, so the block on layer 3 is left out and its spot shows the
    // background.
    camera->cullingMask = 1;
    DebugDraw::Sphere({-6, -5, 0}, 1, {0, 1, 0});
    for (float scale : {1.0f, 0.5f}) {
        Quality::SetRenderScale(scale);
        EXPECT_EQ(At(*camera, {6, 5, 0}), kRed);
        EXPECT_EQ(At(*camera, {-6, 5, 0}), kGreen);
        EXPECT_EQ(At(*camera, {-6, -5, 0}), kGreen);
        EXPECT_EQ(At(*camera, {0, -5, 0}), kBlue);
        EXPECT_EQ(At(*camera, {0, 15, 0}), Pixel::From(kBlack));
    }
    // Debug shapes stay for both screenshots, as no frame passes between them, and are gone after
    // one step.
    Run(1);
    EXPECT_EQ(At(*camera, {-6, -5, 0}), kBlue);
}

TEST_F(Drawing, AFilterSparesLaterCamerasAndTheOverlay) {
    // The greater depth draws this camera second, and without clearing it keeps the filtered
    // picture of the other one. Mask 2 shows it layer 1, where the red block is.
    const auto front = Make<Camera>(R"({"depth": 1, "clearsColor": false, "cullingMask": 2})", {0, 0, -20});
    const auto back = Make<Camera>(R"({"backgroundColor": "#00f", "cullingMask": 1})", {0, 0, -20});
    back->object->AddComponent<GrayScaleFilter>();
    Block({0, 0, 0}, "f00")->object->SetLayer(1);
    Rendering::DrawingOverlay.Add(front, [](DrawList& list) {
        list.AddQuad({{0, 0, 0}, {}, kGreen}, {{9, 0, 0}, {}, kGreen}, {{9, 9, 0}, {}, kGreen},
                     {{0, 9, 0}, {}, kGreen});
    });
    const Bitmap screen = app.Screenshot();
    EXPECT_EQ(screen.At(4, screen.height - 4), kGreen);
    // Pure blue turned grey: 255 times a weight of about 0.11 gives 28. The red block and the
    // green quad, drawn after the filter, keep their colours.
    EXPECT_EQ(screen.At(4, 4), (Pixel{28, 28, 28, 255}));
    EXPECT_EQ(At(*front, {}), kRed);
}

TEST_F(Drawing, ARenderTextureKeepsItsPictureTheRightWayUp) {
    // An orthographic size of 2 shows 4 units on 64 pixels, 16 per unit: the block centred at (-1,
    // 1) has its middle at column 16, row 16, and the one at (1, -1) at 48, 48.
    const auto camera = Make<Camera>(R"({"targetTexture": 64, "backgroundColor": "#00000000", "orthographic": true,
                                         "orthographicSize": 2})",
                                     {0, 0, -9});
    Block({-1, 1, 0}, "f00");
    EXPECT_EQ(camera->targetTexture->ReadPixels().At(16, 16), Pixel{});
    Run(1);
    // A disabled camera no longer redraws its texture, so the green block made next must be
    // missing from the kept picture.
    camera->SetEnabled(false);
    Block({1, -1, 0}, "0f0");
    Run(1);
    const Bitmap picture = *Bitmap::DecodePng(camera->targetTexture->ReadPixels().EncodePng());
    EXPECT_EQ(picture.At(16, 16), kRed);
    EXPECT_EQ(picture.At(48, 48), Pixel{});

    // The viewer stands 100 units aside so that it sees the sprite and not the blocks themselves.
    // The sprite shows the picture at twice its size: 2 units from its centre stand for 1 in the
    // picture.
    const auto viewer = Make<Camera>(R"({"backgroundColor": "#00f"})", {100, 0, -20});
    Make<SpriteRenderer>(R"({"size": 8, "blend": "alpha"})", {100, 0, 0})->GetMaterial()->mainTexture =
        camera->targetTexture;
    EXPECT_EQ(At(*viewer, {98, 2, 0}), kRed);
    EXPECT_EQ(At(*viewer, {102, -2, 0}), kBlue);
    // An explicit Render works although the camera is disabled, and brings in the green block.
    camera->Render();
    EXPECT_EQ(At(*viewer, {102, -2, 0}), kGreen);
}

/// A model lets go of its vertices once they are on the device, and builds them again when it needs them: when they
/// are asked for, and when the device's objects have gone with a window.
TEST_F(Drawing, AModelDrawsAgainAfterItsDeviceObjectsAreLost) {
    const auto camera = Make<Camera>("{}", {0, 0, -20});
    const Ref<MeshRenderer> block = Block({0, 0, 0}, "f00");
    // A copy, because the model's own vertices may be released once it has been drawn.
    const std::vector<MeshVertex> built = block->mesh->Vertices();
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(At(*camera, {0, 0, 0}), kRed);
    DeviceObject::DeviceClosed();
    DeviceObject::DeviceOpened();
    EXPECT_EQ(At(*camera, {0, 0, 0}), kRed);

    const auto positions = [](const std::vector<MeshVertex>& vertices) {
        std::vector<Vec3> all;
        for (const MeshVertex& vertex : vertices) all.push_back(vertex.position);
        return all;
    };
    EXPECT_EQ(positions(block->mesh->Vertices()), positions(built));
    EXPECT_EQ(block->mesh->IndexCount(), block->mesh->Indices().size());
}

TEST_F(Drawing, TexturesShowLaterUpdates) {
    const auto camera = Make<Camera>("{}", {0, 0, -20});
    const auto texture = std::make_shared<Texture>(Bitmap(8, 8, kRed));
    Make<SpriteRenderer>(R"({"size": 8, "blend": "alpha"})")->GetMaterial()->mainTexture = texture;
    EXPECT_EQ(At(*camera, {2, -2, 0}), kRed);
    // Eight pixels cover eight units, and rows count from the top, so the update fills the lower
    // right quarter. The point at y 2 is above it and stays red.
    texture->Update(4, 4, Bitmap(4, 4, kGreen));
    EXPECT_EQ(At(*camera, {2, -2, 0}), kGreen);
    EXPECT_EQ(At(*camera, {2, 2, 0}), kRed);
    // 6 + 4 goes past the edge of 8.
    EXPECT_THROW(texture->Update(6, 6, Bitmap(4, 4)), std::out_of_range);
}

TEST_F(Drawing, ShadowsFallFromOutOfViewAboveTheLowestQuality) {
    const auto camera = Make<Camera>("{}", {0, 30, 0});
    camera->object->SetEulerAngles({90, 0, 0});
    // The light falls at 45 degrees towards +x, so the box at x -40 and height 40 throws its
    // shadow on the origin. The box is above the downward-looking camera and thus out of view.
    Make<Light>("{}")->object->SetEulerAngles({45, 90, 0});
    Make<MeshRenderer>(R"({"material": "Materials/Matte", "shapes": {"shape": "quad", "size": 400}})");
    Make<MeshRenderer>(R"({"shapes": {"shape": "box", "size": 4}})", {-40, 40, 0});
    // The box is 4 wide, so z 10 lies beside its shadow and gives the brightness to compare with.
    const Pixel lit = At(*camera, {0, 0, 10});
    EXPECT_LT(At(*camera, {}).r, lit.r - 50);
    Quality::SetLevel(0);
    EXPECT_NEAR(At(*camera, {}).r, lit.r, 1);
}

TEST_F(Drawing, CopiesOfAModelAndAllSpritesShareDrawCalls) {
    Make<Camera>("{}", {0, 0, -50});
    for (int i = 0; i < 20; ++i) {
        Block({i, 0, 0}, i % 2 == 0 ? "f00" : "0f0");
        Make<SpriteRenderer>(i % 2 == 0 ? R"({"sprite": "smoke", "blend": "alpha"})" : "{}", {0, 5, i});
    }
    // This block is behind the camera and the sphere below is far to the side. Neither may add a
    // draw call to the one for the blocks and the one for the sprites.
    Block({0, 0, -60}, "f00");
    Make<MeshRenderer>(R"({"shapes": {"shape": "sphere"}})", {500, 0, 0});
    app.Screenshot();
    EXPECT_EQ(Rendering::Stats().drawCalls, 2);
}

// The match's view: from high up and behind, looking down at the ground ahead.
TEST_F(Drawing, LinesSetWhileTheGameRunsShowAboveTheGroundMarkersTheyCross) {
    const auto camera = Make<Camera>(R"({"fieldOfView": 48, "backgroundColor": "#000"})", {0, 146, -42});
    camera->object->SetEulerAngles({74, 0, 0});
    // A marker on the ground round the near end, wider than the line is long: its centre is nearer the camera.
    Make<SpriteRenderer>(R"({"sprite": "square", "facing": "ground", "blend": "alpha", "size": 60, "color": "#0f0"})",
                         {0, 0.1f, -15});
    const auto world = Make<LineRenderer>(R"({"sprite": "square", "blend": "alpha", "width": 2, "color": "#f00"})");
    const auto local = Make<LineRenderer>(
        R"({"sprite": "square", "width": 2, "color": "#00f", "blend": "alpha", "worldSpace": false})", {8, 0, 0});
    local->object->SetEulerAngles({0, 90, 0});
    Run(1);
    EXPECT_EQ(At(*camera, {0, 2, 5}), kGreen);

    // Points are set after the lines are enabled and drawn, as abilities do; the local one gets a new list.
    world->SetPoint(0, {0, 2, -10});
    world->SetPoint(1, {0, 2, 20});
    // Yaw 90 turns local +x into world -z, so from x 8 these points run from z -10 to 20, beside
    // the world line.
    local->points = {{10, 2, 0}, {-20, 2, 0}};
    Run(1);
    for (const auto& [spot, color] :
         {std::pair(Vec3(0, 2, 5), kRed), {{0, 2, 18}, kRed}, {{8, 2, 5}, kBlue}, {{8, 2, 18}, kBlue}}) {
        EXPECT_EQ(At(*camera, spot), color) << spot.x << " " << spot.z;
    }
    // Shortened to z -5, the line must uncover the marker at z 5 again.
    world->SetPoint(1, {0, 2, -5});
    Run(1);
    EXPECT_EQ(At(*camera, {0, 2, 5}), kGreen);
}

TEST_F(Drawing, EveryShippedMaterialDraws) {
    Make<Camera>("{}", {0, 0, -20});
    for (const std::string& path : Content::List(".material.json")) Block({}, "fff")->SetMaterial(Material::Load(path));
    EXPECT_NO_THROW(app.Screenshot());
}

}  // namespace
}  // namespace hb
