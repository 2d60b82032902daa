/*
 * Fills the viewer scene with buttons for models and palettes, and puts the tapped model on
 * display as a harmless copy. The scene's objects stay hidden until the tables are loaded, since
 * the button lists read their rows as soon as they are enabled. A tap runs from the button's row
 * id to a template, an inactive copy, the removal of its match parts, a default skin for tanks,
 * and activation. Last, the copy's bounds set the static distances that CameraOrbit reads on its
 * next frame.
 */
#include "devtools/viewer/model_viewer.h"

#include <algorithm>
#include <array>

#include "core/login/login.h"
#include "core/shell/canvas_manager.h"
#include "core/tables/tables.h"
#include "devtools/admin/admin_paths.h"
#include "devtools/editors/palette_colours.h"
#include "devtools/editors/tool_button_palette.h"
#include "devtools/viewer/camera_orbit.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_move.h"
#include "game/tank/tank_turret.h"
#include "net/objects/network_object.h"
#include "platform/io/log.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/bounds.h"
#include "platform/render/renderer.h"
#include "platform/scene/bindings.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "presentation/appearance/tank_model.h"

namespace hb {
namespace {

constexpr int kShownLevel = 2;
constexpr float kFitScale = 6;

/// Everything of a model that would act in a match: its objects, movement, abilities, physics and navigation.
template <class... Types>
struct MatchParts {
    // Tests by dynamic_cast, so a component whose class derives from a listed type counts as well.
    static bool IsOne(const Component& component) { return (dynamic_cast<const Types*>(&component) || ...); }
};
using Stripped = MatchParts<NavMeshAgent, NavMeshObstacle, Rigidbody, Collider, NetworkObject, TankMove, TankTurret>;
constexpr std::array<std::string_view, 2> kStrippedChildren = {"ActionDugOut", "VisualFX"};

void Strip(SceneObject& copy) {
    // The copy is still inactive at this point, so a search that skipped inactive objects could
    // miss the parts to remove.
    for (const Ref<Component>& component : copy.GetComponentsInChildren<Component>(Inactive::Include)) {
        if (Stripped::IsOne(*component)) component->Destroy();
    }
    for (const std::string_view name : kStrippedChildren) {
        if (const Ref<SceneObject> child = copy.Find(name)) child->Destroy();
    }
}

// Asks the same two lists that Strip works from. They must stay shared: a part that is looked for
// here but not removed there would keep Show waiting for ever.
bool IsStripped(SceneObject& copy) {
    const auto components = copy.GetComponentsInChildren<Component>(Inactive::Include);
    return std::ranges::none_of(components, [](const Ref<Component>& each) { return Stripped::IsOne(*each); }) &&
           std::ranges::none_of(kStrippedChildren, [&](std::string_view name) { return copy.Find(name); });
}

}  // namespace

void ModelViewerList::Describe(Bindings& bind) { HB_FIELDS(bind, list); }

void ModelViewerList::OnCreate() {
    Login::showLounge = false;
    // Hidden at once and not after the wait, so that nothing in the list works on tables that are
    // still empty.
    for (const Ref<SceneObject>& shown : list) shown->SetActive(false);
    ShowWhenLoaded();
}

Task<> ModelViewerList::ShowWhenLoaded() {
    // The buttons need the prefab and palette rows, and a displayed tank needs the skin and tank
    // rows, so all four tables are awaited together.
    while (!PrefabIO::IsLoaded() || !PaletteIO::IsLoaded() || !SkinIO::IsLoaded() || !TankIO::IsLoaded()) {
        co_await NextFrame();
        // The component may have been destroyed during the frame, and its list must not be touched
        // after that.
        if (!IsAlive()) co_return;
    }
    if (CanvasManager::canvasOverlay) {
        if (const Ref<SceneObject> logo = CanvasManager::canvasOverlay->Find("Logo")) logo->SetActive(false);
    }
    for (const Ref<SceneObject>& shown : list) shown->SetActive(true);
}

void ModelViewerButtonModels::OnEnable() {
    initialized = true;
    CreateButtonModels();
}

void ModelViewerButtonModels::CreateButtonModels() {
    // The list is rebuilt each time it is enabled; without this, every showing would add a second
    // set of buttons.
    object->DestroyChildren();
    const Template button = Template::Load("UI/ModelViewer/ButtonModel");
    for (const DataPrefab& row : PrefabIO::data) {
        const Ref<SceneObject> copy = button.Instantiate(object.Get());
        copy->name = "Model " + std::to_string(row.id);
        if (const Ref<SceneObject> label = copy->Find("Text")) label->GetComponent<Text>()->text = row.name;
        copy->GetComponent<ModelViewerButtonModelSelect>()->id = row.id;
    }
}

void ModelViewerButtonModelSelect::Describe(Bindings& bind) { HB_ACTIONS(bind, LoadModel); }

void ModelViewerButtonModelSelect::OnCreate() { modelTransform = Scenes::Find("Viewer/Model"); }

// The tank kinds are tested first, so a row that carries both a tank flag and the prop flag is
// looked up among the tanks.
std::string ModelViewerButtonModelSelect::FolderOf(TypeInteractable type) {
    if (HasAny(type, TypeInteractable::TankPlayer | TypeInteractable::TankAI)) return "Tanks/";
    if (HasAny(type, TypeInteractable::Prop)) return "Prefabs/Props/";
    return "Interactables/";
}

// The task is not awaited here. Show goes on over later frames, which is why it checks after each
// wait that its objects still exist.
void ModelViewerButtonModelSelect::LoadModel() { Show(static_cast<uint16_t>(id)); }

Task<> ModelViewerButtonModelSelect::Show(uint16_t rowId) {
    if (!modelTransform) co_return;
    // The previous model goes before the new one is looked up, so a row without a usable model
    // leaves the stage empty.
    TankModel::RemoveAll(*modelTransform);
    const DataPrefab* row = FindRow(PrefabIO::data, &DataPrefab::id, rowId);
    const std::optional<std::string> path = row ? admin::ResourceIn(FolderOf(row->type), row->prefab) : std::nullopt;
    // An unknown row and a path that cannot be resolved both end in an empty template, so one
    // check covers them and a template that is not found.
    const Template found = path ? Template::Find(*path) : Template();
    if (!found) co_return Log::Info("No model for this row");

    // Made inactive, so that nothing of the match runs even once.
    const Ref<SceneObject> copy = found.InstantiateInactive(modelTransform.Get());
    const Ref<InteractableTank> tank = copy->GetComponent<InteractableTank>();
    // Read before the stripping, so that the skin lookup does not depend on what is left of the
    // copy. 0 stands for a model that is no tank and skips the skin.
    const uint8_t tankId = tank ? tank->id : 0;
    Strip(*copy);
    // What is removed goes at the end of a frame, and a tap's continuation may resume within the same one.
    while (!IsStripped(*copy)) {
        co_await NextFrame();
        // Another tap may have replaced the copy during the wait, or the button or the stage may
        // be gone.
        if (!IsAlive() || !copy || !modelTransform) co_return;
    }

    if (const Ref<SceneObject> model = copy->Find("Model")) {
        model->SetActive(true);
        // A match tank gets its looks when it spawns; here it wears its default skin.
        if (tankId != 0) {
            // The tank's row names its default skin, and the skin's row then drives both the
            // building and the painting, at the same level.
            const DataSkin skin = RowById(SkinIO::data, RowById(TankIO::data, tankId).skin_id);
            if (const Ref<SceneObject> shown = TankModel::CreateForDisplay(skin, kShownLevel, *model)) {
                TankModel::Paint(*shown, skin, kShownLevel);
            }
        }
    }
    if (const Ref<SceneObject> tracks = copy->Find("Tracks/L0")) tracks->SetActive(true);
    copy->SetActive(true);

    // Starts as a box of no size at the copy's position, so a model without renderers still gives
    // valid bounds. It is measured after the activation, because this search does not ask for
    // inactive objects.
    Bounds bounds{copy->Position(), copy->Position()};
    for (const Ref<Renderer>& renderer : copy->GetComponentsInChildren<Renderer>()) {
        bounds.Encapsulate(renderer->WorldBounds());
    }
    // Fitted to the largest side, not the height alone, so that the camera starts outside a flat or wide model.
    const Vec3 size = bounds.Size();
    const float minimum = CameraOrbit::Instance ? CameraOrbit::Instance->distanceMin : 0;
    // Never less than the minimum, because Orbit passes both to std::clamp, which is undefined
    // when the lower limit exceeds the upper. A model with sides of 2, 1 and 3 gets 6 * 3 = 18 and
    // starts at 9.
    CameraOrbit::distanceMax = std::max(kFitScale * std::max({size.x, size.y, size.z}), minimum);
    CameraOrbit::distance = CameraOrbit::distanceMax / 2;
    Log::Info("distanceMax {}", CameraOrbit::distanceMax);
}

void ModelViewerButtonPalettes::OnEnable() {
    initialized = true;
    CreatePaletteButtons();
}

void ModelViewerButtonPalettes::CreatePaletteButtons() {
    object->DestroyChildren();
    const Template button = Template::Load("UI/ModelViewer/ButtonPalette");
    for (const DataPalette& row : PaletteIO::data) {
        const Ref<SceneObject> copy = button.Instantiate(object.Get());
        copy->GetComponent<ToolButtonPalette>()->Show(row);
        if (const Ref<SceneObject> label = copy->Find("Text")) {
            label->GetComponent<Text>()->text = "Palette " + std::to_string(row.id);
        }
    }
}

}  // namespace hb
