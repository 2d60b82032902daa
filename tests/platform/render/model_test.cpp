/*
 * Checks meshes, materials, cameras, visibility and bitmaps mostly through their data instead of
 * through drawn pictures. Recipes are parsed from JSON and built into meshes, whose volume and
 * bounds are compared with values worked out by hand. Scene objects come from Make, which reads
 * their fields as strictly as content, so a misspelt field in a test fails too.
 */
#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "tests/platform/render/make.h"
#include "tests/support/frames.h"

namespace hb {
namespace {

MeshPtr Build(std::string_view recipe) { return ReadStrict<MeshPtr>(Json::Parse(recipe)); }

/// Comes out right only for a closed surface whose faces all point outward.
float Volume(const Mesh& mesh) {
    float sum = 0;
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
        // Each triangle adds the signed volume of its tetrahedron with the origin, negative if it
        // faces inward. Moving a closed surface does not change the sum, but with a face missing
        // it does; the offset exposes such a gap even in a plane through the origin.
        const auto corner = [&](size_t n) { return mesh.Vertices()[mesh.Indices()[i + n]].position + Vec3(3, 5, 7); };
        sum += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return sum;
}

TEST(MeshRecipe, ShapesAreClosedAndFaceOutward) {
    // The bodies are simple enough to work out: a box of 3 tapered to a point holds 27 / 3 = 9,
    // and a cylinder of 4 sides and radius 1 has a square base of area 2. The two L shapes list
    // their points in opposite directions, yet both must face outward. Copies multiply even where
    // they coincide: 2 repeats, 3 around and 2 mirrored make 12.
    const std::pair<const char*, float> cases[] = {
        {R"({"shape": "box", "size": [1, 2, 3], "bevel": 0})", 6},
        {R"({"shape": "box", "size": 2, "bevel": 0.1})", 7.885f},
        {R"({"shape": "box", "size": 3, "bevel": 0, "taper": 0, "lean": [1, 0]})", 9},
        {R"({"shape": "wedge", "size": [1, 2, 3], "bevel": 0})", 3},
        {R"({"shape": "extrude", "axis": "z", "bevel": 0, "points": [[0,0],[2,0],[2,1],[1,1],[1,2],[0,2]]})", 3},
        {R"({"shape": "extrude", "axis": "x", "bevel": 0.01, "points": [[0,2],[1,2],[1,1],[2,1],[2,0],[0,0]]})", 3},
        {R"({"shape": "cylinder", "radius": 1, "sides": 4, "bevel": 0})", 2},
        {R"({"shape": "cylinder", "radius": 2, "inner": 1, "sides": 2, "arc": 180, "bevel": 0})", 3},
        {R"({"shape": "cone", "radius": 1, "height": 3, "sides": 4, "bevel": 0})", 2},
        {R"({"shape": "sphere", "radius": 1, "sides": 64})", 4.172f},
        {R"({"shape": "torus", "radius": 1, "thickness": 1, "sides": 64})", 4.074f},
        {R"({"mirror": "x", "around": 3, "bevel": 0, "shapes": [{"shape": "box", "repeat": {"count": 2}}]})", 12},
    };
    for (const auto& [recipe, volume] : cases) EXPECT_NEAR(Volume(*Build(recipe)), volume, 0.02f) << recipe;
}

TEST(MeshRecipe, PlacesCopiesAndHandsPaintDown) {
    const char* recipe =
        R"({"at": [0, 10, 0], "color": "team", "shapes": [{"shape": "cylinder", "axis": "z", "sides": 4,
        "radius": 1.41421, "height": 6, "at": [2, 0, 0], "repeat": {"count": 3, "step": [1, 0, 0]}, "mirror": "x"}]})";
    const MeshPtr mesh = Build(recipe);
    // A square prism of radius 1.41421 is 1 from axis to side. The copies stand at x 2, 3 and 4,
    // so they reach 5, and the mirror adds -5; the group lifts them to y 9 to 11.
    EXPECT_LT(Distance(mesh->LocalBounds().min, {-5, 9, -3}), 0.001f);
    EXPECT_LT(Distance(mesh->LocalBounds().max, {5, 11, 3}), 0.001f);
    // The colour is set on the group, not on the shape, so it has to reach the vertices from
    // there.
    EXPECT_THAT(mesh->Vertices(), testing::Each(testing::Field(&MeshVertex::slot, PaintSlot::Team)));
    // Building the same recipe twice yields the same shared mesh.
    EXPECT_EQ(mesh, Build(recipe));
}

TEST(MeshRecipe, SaysWhereAMistakeIs) {
    // The second text is the part of the message that leads to the mistake, such as the index of a
    // shape, counted from zero, or the unknown field.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"shape": "box"}, {"shape": "blob"}])", "[1].shape"},
        {R"({"shape": "box", "colour": "#fff"})", "colour"},
        {R"({"size": 2})", "\"shape\""},
        {R"({"shape": "extrude", "points": [[0, 0]]})", "points"},
        {R"({"shape": "box", "around": 0})", "copies"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Build(mistake.first); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(mistake.second)));
    }
}

TEST(Material, AChangeThroughARendererStaysPrivate) {
    const auto renderer = Make<MeshRenderer>(R"({"material": "Materials/Glass"})");
    // The renderer makes its own copy and keeps it: asking again returns the same one, and the
    // loaded material still has 8.
    const MaterialPtr own = renderer->GetMaterial();
    own->SetFloat("_Specular", 1);
    EXPECT_EQ(renderer->GetMaterial(), own);
    EXPECT_EQ(Material::Load("Materials/Glass")->GetFloat("_Specular"), 8);
    // A missing material file gives null, while an unknown shader in a recipe throws.
    EXPECT_EQ(Material::Load("Materials/Missing"), nullptr);

    // Fields that are not given come from the base, here the blend; those given replace it.
    const auto derived = ReadStrict<MaterialPtr>(Json::Parse(R"({"base": "Materials/Glass", "_Gloss": 5})"));
    EXPECT_EQ(derived->blend, Blend::Alpha);
    EXPECT_EQ(derived->GetFloat("_Gloss"), 5);
    EXPECT_THROW(ReadStrict<MaterialPtr>(Json::Parse(R"({"shader": "Missing"})")), JsonError);
}

TEST(Camera, ScreenPointsAndRaysAgree) {
    for (const char* fields :
         {R"({"viewport": [0, 0.1, 1, 0.8]})", R"({"orthographic": true, "orthographicSize": 50})"}) {
        const auto camera = Make<Camera>(fields, {-42, 120, 0});
        camera->object->SetEulerAngles({73, 90, 0});
        const Vec3 point(10, 0, -8);
        const Vec3 screen = camera->WorldToScreenPoint(point);
        EXPECT_GT(screen.x, 270);
        EXPECT_GT(screen.y, 480);
        const Ray ray = camera->ScreenPointToRay(Vec2(screen));
        // Follows the ray down to height 0: from 120 up, falling 0.8 per unit, that would take 150
        // units. It must come back to the point that was projected.
        EXPECT_LT(Distance(ray.PointAt(-ray.origin.y / ray.direction.y), point), 0.01f);
        // The point is above a camera that looks down, so it lies behind it, which a negative z
        // tells.
        EXPECT_LT(camera->WorldToScreenPoint({-42, 200, 0}).z, 0);
    }
}

TEST(Renderer, TellsWhenItComesIntoViewAndLeaves) {
    const auto camera = Make<Camera>("{}");
    const auto renderer = Make<MeshRenderer>(R"({"shapes": {"shape": "box"}})", {0, 0, -10});
    std::vector<bool> notices;
    renderer->visibilityChanged.Add([&](bool visible) { notices.push_back(visible); });
    // The box is behind the camera at first, and starting out of view sends no notice. Turning
    // round brings it in; then the mask drops its layer, which counts as leaving.
    RunFrames(2);
    camera->object->SetYaw(180);
    RunFrames(2);
    camera->cullingMask = 2;
    RunFrames(2);
    EXPECT_THAT(notices, testing::ElementsAre(true, false));
}

TEST(Bitmap, ReadsPicturesAndRefusesBrokenOnes) {
    const std::string svg = R"(<svg width="20" height="10"><rect width="10" height="10" fill="#ff0000"/></svg>)";
    const Bitmap picture = Bitmap::RasteriseSvg(svg, 80, 80).value();
    // The picture is fitted into 80 by 80 with its proportions kept: 20 by 10 grows fourfold to 80
    // by 40. The right half has no shape and stays transparent.
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(80, 40));
    EXPECT_EQ(picture.At(20, 20), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(60, 20).a, 0);

    const std::string png = picture.EncodePng();
    EXPECT_EQ(Bitmap::DecodePng(png)->pixels, picture.pixels);
    // Empty, cut off halfway and unfinished: both readers must answer with no picture instead of a
    // partial one.
    for (const std::string& broken : {std::string(), png.substr(0, png.size() / 2), std::string("<svg")}) {
        EXPECT_FALSE(Bitmap::DecodePng(broken));
        EXPECT_FALSE(Bitmap::RasteriseSvg(broken));
    }
}

}  // namespace
}  // namespace hb
