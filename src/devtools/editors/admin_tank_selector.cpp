/*
 * Builds the tank picker from the administrator's tables and runs the preview. OnStart lists an
 * entry for each combination of tank, mesh and material that has a material file; a press on one
 * arrives in Pushed, which starts Show. Show writes the combination to the shared statics first,
 * then creates the model, waits until it is ready and paints it. ToolPalette and ToolSkin are told
 * of the combination along the way, if they exist.
 */
#include "devtools/editors/admin_tank_selector.h"

#include "core/tables/tables.h"
#include "devtools/admin/admin_tables.h"
#include "devtools/editors/admin_tank_select_menu.h"
#include "devtools/editors/tool_palette.h"
#include "devtools/editors/tool_skin.h"
#include "lounge/portraits/is_loaded.h"
#include "lounge/portraits/render_boxes.h"
#include "platform/io/content.h"
#include "platform/scene/bindings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "presentation/appearance/appearance.h"
#include "presentation/appearance/tank_model.h"

namespace hb {
namespace {

/// The picker always shows the level-2 model and material, whatever the graphics setting.
constexpr int kLevel = 2;
constexpr int kReadyPollMs = 27;
constexpr int kSettleMs = 7;
constexpr uint8_t kMaxMaterials = 100;

// The other fields keep their defaults, so the result names a model or material and is no row of
// the skin table.
DataSkin Combination(uint8_t tankId, uint8_t meshId, uint8_t materialId) {
    return {.tank_id = tankId, .mesh_id = meshId, .material_id = materialId};
}

}  // namespace

void AdminTankSelector::Describe(Bindings& bind) {
    HB_FIELDS(bind, entryTemplate, canvasGroup, contentTransform, model);
}

void AdminTankSelector::OnCreate() {
    Instance = this;
    object->SetActive(false);
}

void AdminTankSelector::OnStart() {
    for (const DataTank& tank : AdminTankIO::data) {
        if (HasAny(tank.bit, BitTank::Active | BitTank::ComingSoon)) AddTank(tank.id);
    }
}

// Packs a combination into one map key: tank in bits 0 to 5, mesh in bits 6 to 12, material from
// bit 13. Tank 3, mesh 2, material 5 give 3 + 128 + 40960 = 41091. Keys are distinct for tank ids
// below 64 and mesh ids below 128.
uint32_t AdminTankSelector::SetID(uint8_t tankId, uint8_t meshId, uint8_t materialId) {
    return (tankId & 0x3FU) | ((meshId & 0x7FU) << 6) | (static_cast<uint32_t>(materialId) << 13);
}

std::string AdminTankSelector::MaterialPath(uint8_t tankId, uint8_t meshId, uint8_t materialId) {
    return Appearance::PathMaterial(Combination(tankId, meshId, materialId), kLevel);
}

std::string AdminTankSelector::ModelPath(uint8_t tankId, uint8_t meshId) {
    return Appearance::PathModel(Combination(tankId, meshId, 0), kLevel);
}

void AdminTankSelector::AddTank(uint8_t tankId) {
    const DataTank* tank = FindRow(AdminTankIO::data, &DataTank::id, tankId);
    if (!tank) return;
    for (const uint8_t mesh : tank->meshes) {
        // Materials are numbered from 0 without gaps; one after a gap is not listed.
        mat_id.clear();
        // The limit stops the search at number 99 even when more files follow.
        for (uint8_t n = 0; n < kMaxMaterials && Content::Exists(MaterialPath(tankId, mesh, n), ".material.json");
             ++n) {
            mat_id.push_back(n);
        }
        for (const uint8_t material : mat_id) {
            const uint32_t key = SetID(tank->id, mesh, material);
            // Adding a tank again creates entries just for combinations not yet listed.
            if (adminTankSelectors.contains(key)) continue;
            // Starts from the tank's default skin and replaces the combination, so the other
            // fields, such as the palette, stay those of the default.
            DataSkin skin = RowById(AdminSkinIO::data, tank->skin_id);
            const Ref<SceneObject> entryObject = entryTemplate.Instantiate(contentTransform.Get());
            const Ref<AdminTankSelectMenu> entry = entryObject->GetComponent<AdminTankSelectMenu>();
            entry->tank_id = tank->id;
            entry->mesh_id = mesh;
            entry->material_id = material;
            skin.tank_id = tank->id;
            skin.mesh_id = mesh;
            skin.material_id = material;
            if (const Ref<RenderBox> box = RenderBoxes::Set(skin, BitRenderBox::MyTankSelector)) {
                entry->imageTank->texture = box->Picture();
            }
            entry->SetCounter(0);
            adminTankSelectors[key] = entry;
        }
    }
}

// Shows on each entry how many skins pair its combination with this palette. The counters are
// cleared first, since the loop below adds to them.
void AdminTankSelector::FindTankWithPaletteId(uint16_t paletteId) {
    for (const auto& [key, entry] : adminTankSelectors) {
        if (entry) entry->SetCounter(0);
    }
    for (const DataSkin& skin : AdminSkinIO::data) {
        if (skin.palette_id != paletteId) continue;
        const auto found = adminTankSelectors.find(SetID(skin.tank_id, skin.mesh_id, skin.material_id));
        // A skin whose combination has no entry, for example one of a tank that is not listed, is
        // not counted.
        if (found != adminTankSelectors.end() && found->second) {
            found->second->SetCounter(static_cast<uint8_t>(found->second->Counter() + 1));
        }
    }
}

void AdminTankSelector::SetActive(bool value) {
    if (canvasGroup) {
        canvasGroup->interactable = value;
        canvasGroup->blocksRaycasts = value;
    }
    object->SetActive(value);
}

void AdminTankSelector::Pushed(uint8_t tankId, uint8_t meshId, uint8_t materialId) { Show(tankId, meshId, materialId); }

Task<> AdminTankSelector::Show(uint8_t tankId, uint8_t meshId, uint8_t materialId) {
    // A later press supersedes this one, whose model it destroys.
    const uint32_t mine = ++ticket;
    tank_id = tankId;
    mesh_id = meshId;
    material_id = materialId;
    TankModel::RemoveAll(*model);

    // With no palette chosen yet, the preview takes that of the tank's default skin. The choice
    // then stays for later presses.
    if (palette_id == 0) {
        const DataTank tank = RowById(AdminTankIO::data, tankId);
        palette_id = RowById(AdminSkinIO::data, tank.skin_id).palette_id;
        if (ToolPalette::Instance) ToolPalette::Instance->SelectPalette(palette_id);
    }
    const auto markUsedPalettes = [] {
        if (ToolPalette::Instance) ToolPalette::Instance->FindPalettesUsedBySkin(tank_id, mesh_id, material_id);
        if (ToolSkin::Instance) ToolSkin::Instance->FindPalettesUsedBySkin(tank_id, mesh_id, material_id);
    };
    // Marks the palettes at once, without waiting for the model; the call is repeated below after
    // the material is set.
    markUsedPalettes();

    const Ref<SceneObject> shown = TankModel::CreateForDisplay(Combination(tankId, meshId, materialId), kLevel, *model);
    if (!shown) co_return;
    const Ref<IsLoaded> loaded = shown->GetComponent<IsLoaded>();
    while (loaded && !loaded->andReady) {
        co_await Delay(kReadyPollMs);
        // During the wait the selector or the model may have gone, or a newer press may have
        // raised the ticket; the shared statics then belong to that press.
        if (!IsAlive() || ticket != mine || !shown || !loaded) co_return;
    }
    // Runs after the wait because the palette is applied to the finished model.
    if (ToolPalette::Instance) ToolPalette::Instance->SetMaterial(palette_id, material_id, false);
    markUsedPalettes();
    co_await Delay(kSettleMs);
}

}  // namespace hb
