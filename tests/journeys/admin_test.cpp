#include "core/data/data.h"
#include "core/settings.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/page_message_box.h"
#include "core/tables/tables.h"
#include "devtools/admin/admin_login.h"
#include "devtools/admin/admin_tables.h"
#include "devtools/editors/admin_card.h"
#include "devtools/editors/admin_tank_select_menu.h"
#include "devtools/editors/admin_tank_selector.h"
#include "devtools/editors/tool_button_palette.h"
#include "devtools/editors/tool_card.h"
#include "devtools/editors/tool_palette.h"
#include "devtools/editors/tool_skin.h"
#include "devtools/viewer/camera_orbit.h"
#include "devtools/viewer/model_viewer.h"
#include "game/game_x.h"
#include "net/objects/network_object.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/slider.h"
#include "presentation/appearance/appearance_palette.h"
#include "tests/journeys/hud_checks.h"
#include "tests/journeys/layout_checks.h"
#include "tests/journeys/processes.h"
#include "tests/support/screen_search.h"

namespace hb {
namespace {

using standin::WebFault;

constexpr const char* kEmail = "admin@example.org";
constexpr const char* kPassword = "correct horse";

/// The administrator scene against a stand-in that has an administrator.
class AdminJourney : public GameJourney {
public:
    explicit AdminJourney(const std::filesystem::path& folder = {}, bool canSave = true,
                          const JourneyOptions& screen = kPhone)
        : GameJourney({.screen = screen, .folder = folder, .admin = {kEmail, kPassword, canSave}}) {
        settings::scene.value = "Admin";
        Start();
        WaitUntil("the sign-in form", [] { return AdminLogin::Instance != nullptr; });
        Step(3);
    }
    ~AdminJourney() override { settings::scene.value = "Main"; }

    void SignIn(const std::string& password) {
        Tap("Email");
        Type(kEmail);
        Tap("Password");
        Type(password);
        Tap("SignInButton");
    }
    void ToEditors() {
        SignIn(kPassword);
        WaitUntil("the card editor", [] { return ToolCard::Instance && ToolCard::Instance->IsActiveAndEnabled(); });
        WaitUntil(
            "every card tile",
            [] {
                return ToolCard::Instance->toolCards.size() == AdminCardIO::data.size() &&
                       !ToolCard::Instance->sceneBlock->IsActive();
            },
            120);
    }
    Ref<AdminCard> Tile(const std::string& key) {
        for (const Ref<AdminCard>& tile : ToolCard::Instance->toolCards) {
            if (tile->card._id == key) return tile;
        }
        ADD_FAILURE() << "no tile " << key;
        return {};
    }
    void WaitForSave(const std::string& path) {
        WaitUntil("the save of " + path, [&] {
            return !StandIn().Admin().Requests(path).empty() && !Scenes::Find("Admin/Block")->IsActive();
        });
    }
    /// The box that tells of a failed save, which it closes.
    void ExpectNotSaved(const std::string& why, const std::string& screenshot = {}) {
        WaitUntil("the box that tells why", [] { return PageMessageBox::Instance->IsShown(); });
        EXPECT_EQ(PageMessageBox::Instance->textTitle->text, "Not Saved");
        EXPECT_THAT(PageMessageBox::Instance->textMessage->text, testing::HasSubstr(why));
        if (!screenshot.empty()) {
            Wait(0.5F);
            Screenshot(screenshot);
        }
        Tap("PageMessageBox/Panel/Buttons/Okay");
        WaitUntil("the box to close", [] { return !PageMessageBox::Instance->IsShown(); });
    }
    void ToPalettes() {
        Tap("ToPalettes");
        WaitUntil("the picker", [] { return !AdminTankSelector::Instance->adminTankSelectors.empty(); });
        Tap(AdminTankSelector::Instance->adminTankSelectors.begin()->second->object);
        WaitUntil("the painted preview", [] { return ToolPalette::Instance->MaterialPalette().has_value(); });
        Wait(1);
    }
};

TEST(Journey, AdminEditors) {
    TempDataFolder folder;
    InFreshProcess([&] {
        AdminJourney journey(folder.path);
        journey.Screenshot("admin-sign-in");
        journey.ToEditors();
        journey.Screenshot("admin-cards");
        journey.ScrollTo("104");
        journey.Wait(0.5F);
        journey.Screenshot("admin-skin-cards");
        for (const Ref<AdminCard>& tile : ToolCard::Instance->toolCards) {
            if (HasAny(tile->card.type, TypeCard::Skin)) {
                EXPECT_TRUE(tile->imageTank->texture) << tile->card._id;
            }
        }
        // A card that is neither an ability nor a skin shows its own art, from the folder of every card's art.
        const Ref<AdminCard> unused = journey.Tile("card100");
        EXPECT_EQ(unused->textType->text, "Not Used");
        EXPECT_TRUE(unused->image->object->IsActive());

        // The save shows from the start for an administrator who may save, and does nothing before a tile is chosen.
        ASSERT_TRUE(ToolCard::Instance->buttonSave->object->IsActive());
        const size_t requestsBefore = journey.StandIn().Admin().Requests().size();
        journey.Tap("SaveCard");
        journey.Step(3);
        EXPECT_EQ(journey.StandIn().Admin().Requests().size(), requestsBefore);
        EXPECT_FALSE(Scenes::Find("Admin/Block")->IsActive());

        // A card: Stingers, common, becomes epic.
        journey.ScrollTo("31");
        journey.Tap(journey.Tile("card31")->object);
        journey.TapText("Epic");
        journey.Screenshot("admin-card-epic");
        // A refusal changes nothing and leaves the change to save again.
        journey.StandIn().Admin().Misbehave("/app/card/card31", WebFault::Replace(R"({"msg": "Cards are locked"})"), 1);
        journey.Tap("SaveCard");
        journey.WaitForSave("/app/card/card31");
        journey.ExpectNotSaved("Cards are locked");
        EXPECT_EQ(FindRow(AdminCardIO::data, &DataCard::_id, "card31")->type, TypeCard::Ability | TypeCard::Common);
        EXPECT_EQ(ToolCard::selectedAdminCard, journey.Tile("card31"));
        journey.StandIn().Admin().ClearRequests();
        journey.Tap("SaveCard");
        journey.WaitForSave("/app/card/card31");
        EXPECT_FALSE(ToolCard::selectedAdminCard);
        const standin::WebRequest card = journey.StandIn().Admin().Requests("/app/card/card31").at(0);
        EXPECT_EQ(card.Text("type"), "1032");
        EXPECT_EQ(card.Text("nounset"), "1");
        EXPECT_EQ(FindRow(AdminCardIO::data, &DataCard::_id, "card31")->type, TypeCard::Ability | TypeCard::Epic);

        // The palette of a tank: the picker shows it, and the red tint goes pure green.
        journey.ToPalettes();
        journey.Tap("ChannelA");
        ToolPalette& palette = *ToolPalette::Instance;
        palette.red->SetValue(0);
        palette.green->SetValue(1);
        palette.blue->SetValue(0);
        palette.gloss->SetValue(7);
        journey.Step(2);
        journey.Screenshot("admin-palette");
        const uint16_t paletteId = *palette.MaterialPalette();
        const std::string key = FindRow(AdminPaletteIO::data, &DataPalette::id, paletteId)->_id;
        journey.StandIn().Admin().Misbehave("/app/palette/" + key, WebFault::Refuse(500), 1);
        journey.AllowError("500");
        journey.Tap("SavePalette");
        journey.WaitForSave("/app/palette/" + key);
        journey.ExpectNotSaved("500 Internal Server Error");
        EXPECT_NE(FindRow(AdminPaletteIO::data, &DataPalette::id, paletteId)->gloss, 7);
        journey.StandIn().Admin().ClearRequests();
        journey.WaitUntil("the save button again", [&] { return palette.save->object->IsActive(); });
        journey.Tap("SavePalette");
        journey.WaitForSave("/app/palette/" + key);
        const standin::WebRequest saved = journey.StandIn().Admin().Requests("/app/palette/" + key).at(0);
        EXPECT_THAT(saved.Text("colorRGBA"), testing::StartsWith("00FF00,"));
        EXPECT_EQ(saved.Text("gloss"), "07");
        EXPECT_EQ(FindRow(AdminPaletteIO::data, &DataPalette::id, paletteId)->gloss, 7);

        // The skins of that tank: one more palette becomes a skin.
        journey.Tap("ToSkins");
        journey.WaitUntil("the skin editor", [] { return ToolSkin::Instance->IsActiveAndEnabled(); });
        const std::string before = ToolSkin::Instance->MarkedPalettes();
        Ref<ToolButtonPalette> unmarked;
        for (const auto& [id, button] : ToolSkin::Instance->toolButtonPalettes) {
            if (!button->active && !unmarked) unmarked = button;
        }
        ASSERT_TRUE(unmarked);
        journey.Tap(unmarked->object);
        journey.Step(2);
        journey.Screenshot("admin-skins");
        journey.Tap("SaveSkins");
        journey.WaitForSave("/app/skin");
        const standin::WebRequest skins = journey.StandIn().Admin().Requests("/app/skin").at(0);
        EXPECT_NE(skins.Text("palette_id"), before);
        EXPECT_THAT(skins.Text("palette_id"), testing::HasSubstr(std::to_string(unmarked->palette_id)));
        EXPECT_EQ(skins.Text("tank_id"), std::to_string(AdminTankSelector::tank_id));
    });

    // The game itself sees the edited palette at its next start.
    GameJourney game({.folder = folder.path});
    game.ToLounge();
    const auto edited = std::ranges::find_if(PaletteIO::data, [&](const DataPalette& row) {
        return !row.colorRGBA.empty() && row.colorRGBA[0] == "00FF00" && row.gloss == 7;
    });
    EXPECT_NE(edited, PaletteIO::data.end());
}

/// The palette editor's buttons that stand out as the one chosen.
std::vector<uint16_t> HighlightedPalettes() {
    std::vector<uint16_t> shown;
    for (const auto& [id, button] : ToolPalette::Instance->toolButtonPalettes) {
        if (button->IsChosen()) shown.push_back(id);
    }
    return shown;
}

/// What the editors show of their state and of a save that fails.
void EditAndFailToSave(const JourneyOptions& screen, const std::string& name) {
    AdminJourney journey({}, true, screen);
    journey.ToEditors();
    journey.ToPalettes();
    ToolPalette& palette = *ToolPalette::Instance;

    // The stored gloss shows as it is, and a touch on the slider's handle keeps it.
    const float gloss = palette.material->GetFloat("_Gloss");
    ASSERT_GT(gloss, 20);
    EXPECT_FLOAT_EQ(palette.gloss->Value(), gloss);
    journey.Press(journey.PositionOf("Gloss/Slider/Travel/Handle"));
    journey.Release();
    EXPECT_NEAR(palette.material->GetFloat("_Gloss"), gloss, 2);

    // Another palette, chosen in the list, is the one highlighted, edited and saved.
    const auto notShown = [&](const auto& entry) { return entry.first != *palette.MaterialPalette(); };
    const Ref<ToolButtonPalette> other = std::ranges::find_if(palette.toolButtonPalettes, notShown)->second;
    journey.Tap(other->object);
    journey.WaitUntil("the other palette", [&] { return palette.MaterialPalette() == other->palette_id; });
    journey.Tap("ChannelA");
    palette.red->SetValue(0);
    palette.green->SetValue(1);
    palette.blue->SetValue(0);
    journey.Tap("SavePalette");
    journey.WaitForSave("/app/palette/" + FindRow(AdminPaletteIO::data, &DataPalette::id, other->palette_id)->_id);
    journey.Step(2);
    EXPECT_EQ(HighlightedPalettes(), std::vector{other->palette_id});
    journey.Screenshot(name + "-palette");

    // The skin editor's swatches show the colours just edited.
    journey.Tap("ToSkins");
    journey.WaitUntil("the skin editor", [] { return ToolSkin::Instance->IsActiveAndEnabled(); });
    for (const auto& [id, button] : ToolSkin::Instance->toolButtonPalettes) {
        if (id == other->palette_id) EXPECT_EQ(button->imageR->color, Color(0, 1, 0, 1));
    }

    // Unmarking the tank's default skin is refused at once, in the server's words.
    const DataTank tank = RowById(AdminTankIO::data, AdminTankSelector::tank_id);
    const uint16_t defaultPalette = RowById(AdminSkinIO::data, tank.skin_id).palette_id;
    for (const auto& [id, button] : ToolSkin::Instance->toolButtonPalettes) {
        if (id != defaultPalette) continue;
        ASSERT_TRUE(button->active);
        journey.Tap(button->object);
        journey.Tap(button->object);
        ASSERT_FALSE(button->active);
    }
    journey.AllowError("400 Bad Request");
    journey.Tap("SaveSkins");
    journey.ExpectNotSaved("A tank's default skin cannot be removed.", name + "-refused");
    EXPECT_EQ(journey.StandIn().Admin().Requests("/app/skin").size(), 1U);
    EXPECT_FALSE(Scenes::Find("Admin/Block")->IsActive());

    // The palette editor takes up the palette that the skin editor left in view, and shows it as the chosen one.
    journey.Tap("ToPalettes");
    journey.WaitUntil("the palette editor", [] { return ToolPalette::Instance->IsActiveAndEnabled(); });
    EXPECT_EQ(palette.MaterialPalette(), defaultPalette);
    EXPECT_EQ(HighlightedPalettes(), std::vector{defaultPalette});

    // A save to a service that is down says so.
    AdminLogin::url = "http://127.0.0.1:1";
    journey.AllowError("Failed to connect");
    journey.Tap("SavePalette");
    journey.ExpectNotSaved("Failed to connect", name + "-down");
}

TEST(Journey, AdminSaveFailuresOnAPhone) { EditAndFailToSave(kPhone, "admin-phone"); }
TEST(Journey, AdminSaveFailuresOnATallPhone) { EditAndFailToSave(kTallPhone, "admin-tall"); }
TEST(Journey, AdminSaveFailuresOnATablet) { EditAndFailToSave(kTablet, "admin-tablet"); }

TEST(Journey, AdminRefusals) {
    TempDataFolder folder;
    InFreshProcess([&] {
        AdminJourney journey(folder.path);
        journey.SignIn("wrong");
        journey.WaitForText("Wrong e-mail address or password.");
        journey.Screenshot("admin-wrong-password");
        EXPECT_FALSE(AdminLogin::loggedIn);
        EXPECT_TRUE(AdminLogin::authorization.empty());
        EXPECT_FALSE(Scenes::Find("Admin/IO") && Scenes::Find("Admin/IO")->IsActive());
    });
    // An administrator without the right to save sees every editor without a save button.
    AdminJourney journey(folder.path, false);
    journey.ToEditors();
    journey.Tap(journey.Tile("card31")->object);
    journey.TapText("Epic");
    EXPECT_FALSE(ToolCard::Instance->buttonSave->object->IsActive());
    journey.Tap("ToPalettes");
    EXPECT_FALSE(ToolPalette::Instance->save->object->IsActive());
}

/// Starts the model viewer in place of the game, and waits for its list of models.
void StartTheViewer(GameJourney& journey) {
    settings::scene.value = "ModelViewer";
    journey.Start();
    settings::scene.value = "Main";
    journey.WaitUntil("the model list", [] {
        const Ref<SceneObject> list = Scenes::Find("ModelList");
        return list && list->IsActiveInHierarchy() && PrefabIO::IsLoaded();
    });
}

TEST(Journey, ModelViewer) {
    GameJourney journey;
    StartTheViewer(journey);
    journey.Step(2);
    const Ref<SceneObject> model = Scenes::Find("Viewer/Model");
    const std::vector<DataPrefab> rows = PrefabIO::data;
    ASSERT_FALSE(rows.empty());
    for (const DataPrefab& row : rows) {
        journey.ScrollTo("Model " + std::to_string(row.id));
        journey.Tap("Model " + std::to_string(row.id));
        journey.WaitUntil("the model of " + row.name, [&] {
            return model->ChildCount() == 1 && !model->Child(0)->GetComponentsInChildren<Renderer>().empty();
        });
        EXPECT_TRUE(model->Child(0)->GetComponentsInChildren<NetworkObject>(Inactive::Include).empty()) << row.name;
        EXPECT_GT(CameraOrbit::distanceMax, 1) << row.name;
        if (row.name == "Gateway" || row.name == "Tower") journey.Screenshot("viewer-" + row.name);
    }
    journey.TapText("Palette 3");
    journey.Step(2);
    journey.Screenshot("viewer-palette");
    const Ref<AppearancePalette> painter = model->GetComponentInChildren<AppearancePalette>();
    ASSERT_TRUE(painter);
    EXPECT_EQ(painter->material->GetColor("_TintRed"), GameX::HexToColor(RowById(PaletteIO::data, 3).colorRGBA[0]));
}

/// The least share of the screen's height that the view of a model gets, whatever the screen's shape.
constexpr float kPreviewShare = 0.25F;
/// The least share of the editors' preview that the tank fills, up and down.
constexpr float kPreviewFill = 0.4F;
/// The least breadth of a control, in the canvas's units: a thumb's.
constexpr float kThumb = 64;
/// The theme's smallest text, that of captions.
constexpr float kCaptionSize = 23;

bool Everything(SceneObject& /*element*/) { return true; }

/// Every text and control shown is whole, apart from the others, large enough to read and to press.
void ExpectTidy(const std::string& name) {
    EXPECT_THAT(LayoutFaults(Everything), testing::IsEmpty()) << name;
    for (const Ref<Text>& label : ShownLabels()) {
        EXPECT_GE(label->Lines().format.size, kCaptionSize - 0.5F)
            << name << ": \"" << label->PlainText() << "\" is too small to read";
    }
    const float unitsPerPixel = Canvas::kWidth / Screen::Size().x;
    for (const Ref<Button>& button : Scenes::FindComponents<Button>()) {
        const std::optional<Area> box = button->IsEnabled() ? ShownAreaOf(*button->object) : std::nullopt;
        if (!box) continue;
        const Vec2 size = box->Size() * unitsPerPixel;
        EXPECT_GE(std::min(size.x, size.y), kThumb)
            << name << ": " << button->object->Path() << " is too small to press";
    }
}

/// Where a camera draws the meshes of a model on the screen.
Area DrawnArea(const Camera& camera, SceneObject& model) {
    Area drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Ref<Renderer>& renderer : model.GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsEnabled()) continue;
        std::vector<MeshDraw> draws;
        renderer->AddMeshes(draws);
        for (const MeshDraw& draw : draws) {
            for (const MeshVertex& vertex : draw.mesh->Vertices()) {
                const Vec2 onScreen(camera.WorldToScreenPoint(Vec3(draw.transform * Vec4(vertex.position, 1))));
                drawn = {glm::min(drawn.min, onScreen), glm::max(drawn.max, onScreen)};
            }
        }
    }
    return drawn;
}

/// The camera that shows a model gets its share of the screen; the model lies whole in its view and fills at least
/// `modelShare` of its height; and nothing of the interface outside `frame`, the element that the view stands in,
/// lies over the view.
void ExpectRoomyView(const std::string& name, const Camera& camera, SceneObject& model, SceneObject& frame,
                     float modelShare) {
    const Region pixels = camera.PixelRect();
    const Area view{pixels.Origin(), pixels.Origin() + pixels.Size()};
    EXPECT_GE(pixels.height, kPreviewShare * Screen::Size().y) << name << ": the view is a strip";
    const Area drawn = DrawnArea(camera, model);
    EXPECT_TRUE(drawn.min.x >= view.min.x && drawn.min.y >= view.min.y && drawn.max.x <= view.max.x &&
                drawn.max.y <= view.max.y)
        << name << ": the model, drawn up to " << drawn.min.x << "," << drawn.min.y << "-" << drawn.max.x << ","
        << drawn.max.y << ", runs out of its view";
    EXPECT_GE(drawn.Size().y, modelShare * pixels.height) << name << ": the model is lost in its view";
    for (const Ref<Graphic>& graphic : Scenes::FindComponents<Graphic>()) {
        SceneObject& element = *graphic->object;
        if (element.IsWithin(&frame) || !graphic->IsEnabled()) continue;
        const std::optional<Area> box = ShownAreaOf(element);
        EXPECT_FALSE(box && Covers(*box, view)) << name << ": " << element.Path() << " lies over the view";
    }
}

/// Each editor at one screen shape: the cards, the palette of a tank over its preview, and its skins.
void LookAtEveryEditor(const JourneyOptions& screen, const std::string& shape) {
    AdminJourney journey({}, true, screen);
    journey.Step(2);
    journey.Screenshot("admin-" + shape + "-sign-in");
    ExpectTidy(shape + " sign-in");
    journey.ToEditors();
    journey.Step(2);
    journey.Screenshot("admin-" + shape + "-cards");
    ExpectTidy(shape + " cards");
    journey.ScrollTo("104");
    // A chosen card hides the save until its rarity changes, and the buttons under the finger stay where they are.
    journey.Tap(journey.Tile("card104")->object);
    journey.Step(1);
    const Vec2 epic = journey.PositionOf("Rarities/Epic");
    journey.TapText("Epic");
    journey.Wait(0.5F);
    EXPECT_EQ(journey.PositionOf("Rarities/Epic"), epic) << shape;
    journey.Screenshot("admin-" + shape + "-skin-card");
    ExpectTidy(shape + " skin card");

    journey.ToPalettes();
    journey.Tap("ChannelC");
    journey.Step(2);
    journey.Screenshot("admin-" + shape + "-palette");
    ExpectTidy(shape + " palette");
    const Ref<SceneObject> frame = Scenes::Find("PreviewFrame");
    const Ref<Camera> camera = Scenes::Find("PreviewCamera")->GetComponent<Camera>();
    const Ref<SceneObject> preview = Scenes::Find("Studio/Preview");
    ASSERT_TRUE(frame && camera && preview);
    ExpectRoomyView(shape + " palette", *camera, *preview, *frame, kPreviewFill);

    journey.Tap("ToSkins");
    journey.WaitUntil("the skin editor", [] { return ToolSkin::Instance->IsActiveAndEnabled(); });
    journey.Step(2);
    journey.Screenshot("admin-" + shape + "-skins");
    ExpectTidy(shape + " skins");
    ExpectRoomyView(shape + " skins", *camera, *preview, *frame, kPreviewFill);
}

/// The model viewer at one screen shape, with a tank and with a tall structure.
void LookAtTheViewer(const JourneyOptions& screen, const std::string& shape) {
    GameJourney journey({.screen = screen});
    StartTheViewer(journey);
    const Ref<SceneObject> model = Scenes::Find("Viewer/Model");
    const Ref<Camera> camera = Scenes::Find("ViewerCamera")->GetComponent<Camera>();
    for (const std::string& name : {"Gateway", "Tower"}) {
        const DataPrefab* row = FindRow(PrefabIO::data, &DataPrefab::name, name);
        ASSERT_TRUE(row) << name;
        journey.ScrollTo("Model " + std::to_string(row->id));
        journey.Tap("Model " + std::to_string(row->id));
        journey.WaitUntil("the model of " + name, [&] { return model->ChildCount() == 1; });
        journey.TapText("Palette 3");
        journey.Step(2);
        journey.Screenshot("viewer-" + shape + "-" + name);
        ExpectTidy(shape + " viewer " + name);
        // The viewer frames a model by its height alone, and the wheel zooms in from there.
        ExpectRoomyView(shape + " viewer " + name, *camera, *model, *Scenes::Find("Stage"), 0);
    }
}

void LookAtEveryTool(const JourneyOptions& screen, const std::string& shape) {
    InFreshProcess([&] { LookAtTheViewer(screen, shape); });
    LookAtEveryEditor(screen, shape);
}

TEST(Journey, AdminToolsOnAPhone) { LookAtEveryTool(kPhone, "phone"); }
TEST(Journey, AdminToolsOnATallPhone) { LookAtEveryTool(kTallPhone, "tall"); }
TEST(Journey, AdminToolsOnATablet) { LookAtEveryTool(kTablet, "tablet"); }

/// Whether the frame rate and the developer's caption in the settings show for an account.
void ExpectDeveloperObjects(const std::string& account, bool shown) {
    GameJourney journey({.account = account});
    journey.ToLounge();
    journey.Wait(1.5F);
    const Ref<SceneObject> counter = CanvasManager::canvasOverlay->Find("DebugFPS");
    ASSERT_EQ(counter && counter->IsActive(), shown) << account;
    if (shown) EXPECT_THAT(counter->GetComponentInChildren<Text>()->text, testing::MatchesRegex("[0-9]+ FPS"));
    CanvasManager::canvasOverlay->Find("PageMySettings")->SetActive(true);
    journey.Step(2);
    EXPECT_EQ(static_cast<bool>(Scenes::Find("DeveloperAccount")), shown) << account;
    journey.Screenshot("settings-" + account);
}

TEST(Journey, DeveloperObjects) {
    InFreshProcess([] { ExpectDeveloperObjects("veteran", false); });
    ExpectDeveloperObjects("developer", true);
}

}  // namespace
}  // namespace hb
