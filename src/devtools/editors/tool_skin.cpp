/*
 * Chooses which palettes are skins of the tank, mesh and material on show, and posts that choice
 * to the server. Each palette has a button whose active flag holds the choice; the flags are reset
 * from AdminSkinIO::data whenever a combination is shown and read back when saving. The
 * combination itself is read from AdminTankSelector, so it has to be shown here before a save is
 * accepted.
 */
#include "devtools/editors/tool_skin.h"

#include "core/tables/tables.h"
#include "core/web/web_request.h"
#include "devtools/admin/admin_login.h"
#include "devtools/admin/admin_save.h"
#include "devtools/admin/admin_tables.h"
#include "devtools/editors/admin_tank_selector.h"
#include "devtools/editors/tool_button_palette.h"
#include "platform/io/log.h"
#include "platform/scene/bindings.h"
#include "platform/ui/widgets/button.h"

namespace hb {

void ToolSkin::Describe(Bindings& bind) {
    HB_FIELDS(bind, save, palettesTransform, buttonPaletteTemplate, paletteTool, sceneBlock);
    HB_ACTIONS(bind, Save, ToogleTool);
}

void ToolSkin::OnCreate() {
    Instance = this;
    object->SetActive(false);
}

void ToolSkin::OnStart() {
    ShowSave();
    for (const DataPalette& palette : AdminPaletteIO::data) CreatePaletteSticker(palette);
    // A combination may have been shown before any button existed. Its marks are then set here,
    // after the buttons are made.
    if (combinationShown) {
        FindPalettesUsedBySkin(AdminTankSelector::tank_id, AdminTankSelector::mesh_id, AdminTankSelector::material_id);
    }
    sceneBlock->SetActive(false);
    // First shown with the other editors, so that its buttons exist; the palette editor switches to it.
    object->SetActive(false);
}

void ToolSkin::OnEnable() {
    // The palette editor may have changed the colours since the buttons were last shown.
    for (const auto& [id, button] : toolButtonPalettes) {
        // A button whose palette is no longer in the table keeps its last colours.
        const DataPalette* row = FindRow(AdminPaletteIO::data, &DataPalette::id, id);
        if (button && row) button->ShowColours(*row);
    }
}

void ToolSkin::ShowSave() { save->object->SetActive(AdminLogin::MaySave()); }

void ToolSkin::CreatePaletteSticker(const DataPalette& palette) {
    const Ref<ToolButtonPalette> button =
        buttonPaletteTemplate.Instantiate(palettesTransform.Get())->GetComponent<ToolButtonPalette>();
    button->skinTool = true;
    button->Show(palette);
    // A button is marked only for a palette that is a skin of the combination shown.
    button->active = false;
    button->SetSelected(false);
    toolButtonPalettes.emplace_back(palette.id, button);
}

// Drops marks that were not saved, then marks from the table alone. If the combination has skins
// with palettes 4 and 9, just those two buttons end up active.
void ToolSkin::FindPalettesUsedBySkin(uint8_t tank_id, uint8_t mesh_id, uint8_t material_id) {
    combinationShown = true;
    for (const auto& [id, button] : toolButtonPalettes) {
        if (!button) continue;
        button->SetSelected(false);
        button->active = false;
    }
    for (const DataSkin& skin : AdminSkinIO::data) {
        if (skin.tank_id != tank_id || skin.mesh_id != mesh_id || skin.material_id != material_id) continue;
        for (const auto& [id, button] : toolButtonPalettes) {
            if (id != skin.palette_id || !button) continue;
            button->SetSelected(true);
            button->active = true;
        }
    }
}

// Buttons 4 and 9 active give "4,9"; with none active the result is empty, and Send posts it all
// the same.
std::string ToolSkin::MarkedPalettes() const {
    std::string list;
    for (const auto& [id, button] : toolButtonPalettes) {
        if (!button || !button->active) continue;
        if (!list.empty()) list += ",";
        list += std::to_string(id);
    }
    return list;
}

void ToolSkin::Save() { Send(); }

Task<> ToolSkin::Send() {
    // Until a combination has been shown, the marks say nothing about the selector's ids, so
    // nothing is posted.
    if (!combinationShown) co_return Log::Info("ToolSkin.Save() - choose a tank first");
    sceneBlock->SetActive(true);
    save->object->SetActive(false);
    // The form carries the full list of marked palettes, not the changes since the last save.
    const std::string palettes = MarkedPalettes();
    HttpForm form;
    form.Add("tank_id", AdminTankSelector::tank_id);
    form.Add("mesh_id", AdminTankSelector::mesh_id);
    form.Add("material_id", AdminTankSelector::material_id);
    form.Add("palette_id", palettes);
    Log::Info(palettes);
    WebRequest request = WebRequest::To(AdminLogin::url + "/app/skin", std::move(form), AdminLogin::authorization);
    request.resendAfterError = [](const std::string& error) { Log::Error(error + " ToolSkin.Save() "); };
    co_await admin::PostSave(std::move(request), "ToolSkin.Save()");
    // Members may be touched only if the component outlived the request. The result of the post is
    // not examined, so the block is lifted after a failure as well.
    if (!IsAlive()) co_return;
    sceneBlock->SetActive(false);
    ShowSave();
}

void ToolSkin::ToogleTool() {
    if (paletteTool) paletteTool->SetActive(true);
    object->SetActive(false);
}

}  // namespace hb
