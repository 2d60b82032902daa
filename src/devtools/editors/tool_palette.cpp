/*
 * Edits one palette at a time on a copy of the preview tank's material and posts the result to the
 * server. Loading a palette paints the copy, records which palette it belongs to and fills the
 * sliders from it. From then on the material holds the working values; the palette's row in
 * AdminPaletteIO::data takes colour edits at once and surface edits after a successful save. The
 * ids of the current tank, mesh, material and palette are static members of AdminTankSelector,
 * which the skin editor reads too. Buttons must exist before a palette can be marked as chosen,
 * and edits and saves need a loaded palette.
 */
#include "devtools/editors/tool_palette.h"

#include "core/tables/tables.h"
#include "core/web/web_request.h"
#include "devtools/admin/admin_login.h"
#include "devtools/admin/admin_paths.h"
#include "devtools/admin/admin_save.h"
#include "devtools/admin/admin_tables.h"
#include "devtools/editors/admin_tank_selector.h"
#include "devtools/editors/palette_colours.h"
#include "devtools/editors/tool_button_palette.h"
#include "game/game_x.h"
#include "platform/io/log.h"
#include "platform/io/records.h"
#include "platform/scene/bindings.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/slider.h"
#include "presentation/appearance/appearance_palette.h"

namespace hb {
namespace {

constexpr Vec3 kNormalScale{1, 1, 1};
constexpr Vec3 kMarkedScale{1, 1.17F, 1};
constexpr Vec3 kChannelScale{1, 1.23F, 1};

// Null when the table has no palette with this id. The pointer leads to the table's own row, so a
// write through it is seen by the other readers of the table.
DataPalette* PaletteRow(uint16_t id) { return FindRow(AdminPaletteIO::data, &DataPalette::id, id); }

// Filling a slider must not count as a drag. With notification, a colour slider wired to Set would
// run it after red is filled but before green and blue, and so store a mix of two colours.
void SetSliderQuietly(const Ref<Slider>& slider, float value) {
    if (slider) slider->SetValueWithoutNotify(value);
}

}  // namespace

void ToolPalette::Describe(Bindings& bind) {
    HB_FIELDS(bind, red, green, blue, spectular, gloss, emissiveBoost, normalScale, colorA, colorB, colorC, colorD,
              colorEmissive, save, palettesTransform, model, buttonPaletteTemplate, textPaletteTitle, textPaletteCount,
              skinTool, cardTool, sceneBlock);
    HB_ACTIONS(bind, ColorA, ColorB, ColorC, ColorD, ColorEmissive, Set, SetSpecular, SetGloss, SetEmissiveBoost,
               SetNormalScale, Save, ToogleTool, ToogleCardTool);
}

void ToolPalette::OnCreate() {
    Instance = this;
    // Each surface slider spans what the material can show, so that it holds every stored value and a drag keeps it.
    const std::pair<Ref<Slider>, float> ranges[] = {{spectular, Material::kMaxSpecular},
                                                    {gloss, Material::kMaxGloss},
                                                    {emissiveBoost, Material::kMaxBoost},
                                                    {normalScale, Material::kMaxRelief}};
    for (const auto& [slider, max] : ranges) {
        if (slider) slider->max = max;
    }
    object->SetActive(false);
}

void ToolPalette::OnStart() {
    if (!AdminLogin::MaySave()) save->object->SetActive(false);
    // The buttons come first, because SelectPalette looks them up by id. A palette_id of 0 stands
    // for no palette chosen yet.
    CreatePalettes();
    if (AdminTankSelector::palette_id != 0) SelectPalette(AdminTankSelector::palette_id);
}

void ToolPalette::OnEnable() {
    // The skin editor paints the preview with the palettes it marks: the editor takes up the one shown, so that it
    // never edits and saves a palette other than the one in view.
    const uint16_t shown = AdminTankSelector::palette_id;
    // Nothing happens before the first load, while materialPalette is empty. If palette 7 was
    // loaded here and the skin editor then previewed 12, the ids differ and 12 is loaded as the
    // palette to edit, which also moves the chosen button and the sliders to it.
    if (materialPalette && shown != 0 && shown != *materialPalette) {
        SetMaterial(shown, AdminTankSelector::material_id, false);
    }
}

void ToolPalette::CreatePalettes() {
    for (const DataPalette& palette : AdminPaletteIO::data) CreatePaletteSticker(palette);
}

void ToolPalette::CreatePaletteSticker(const DataPalette& palette) {
    // A repeated call adds buttons only for palettes that have none yet, and the existing ones
    // keep their marks.
    if (toolButtonPalettes.contains(palette.id)) return;
    const Ref<ToolButtonPalette> button =
        buttonPaletteTemplate.Instantiate(palettesTransform.Get())->GetComponent<ToolButtonPalette>();
    button->skinTool = false;
    button->Show(palette);
    toolButtonPalettes[palette.id] = button;
}

void ToolPalette::SelectPalette(uint16_t palette_id) {
    const auto found = toolButtonPalettes.find(palette_id);
    // An id without a button leaves the present choice as it is.
    if (found != toolButtonPalettes.end()) SelectPalette(found->second, false);
}

void ToolPalette::SelectPalette(const Ref<ToolButtonPalette>& paletteSelect, bool forSkinTool) {
    if (!paletteSelect) return;
    if (!forSkinTool) {
        // Unmarking comes before marking, so that choosing the same button again still ends with
        // it chosen.
        if (paletteSelected) paletteSelected->SetChosen(false);
        paletteSelected = paletteSelect;
        paletteSelect->SetChosen(true);
        paletteSelect->active = true;
        return;
    }
    // Kept apart from the palette editor's choice, which the skin editor's buttons must not move.
    if (paletteSelect == skinPaletteSelected) {
        paletteSelect->object->SetLocalScale(kNormalScale);
        paletteSelect->active = false;
        skinPaletteSelected = nullptr;
        return;
    }
    // The button pressed before stays marked, so several palettes can be active together: pressing
    // 4 and then 9 leaves both active, and ToolSkin::MarkedPalettes gathers its buttons by that
    // flag.
    skinPaletteSelected = paletteSelect;
    paletteSelect->object->SetLocalScale(kMarkedScale);
    paletteSelect->active = true;
}

// With forSkinTool set, the preview is repainted but material, materialPalette and the sliders
// stay with the palette being edited; OnEnable brings them into line when this editor is shown
// again.
void ToolPalette::SetMaterial(uint16_t palette_id, uint8_t material_id, bool forSkinTool) {
    if (textPaletteTitle) textPaletteTitle->text = "#" + std::to_string(palette_id);
    AdminTankSelector::palette_id = palette_id;
    AdminTankSelector::material_id = material_id;
    if (AdminTankSelector::Instance) AdminTankSelector::Instance->FindTankWithPaletteId(palette_id);

    const Ref<AppearancePalette> painter = model ? model->GetComponentInChildren<AppearancePalette>() : nullptr;
    // Leaving here or at the next check changes neither material nor materialPalette, so the two
    // still belong together and Set keeps writing to the row whose values the sliders show.
    if (!painter) return Log::Info("No Palette found");
    const MaterialPtr loaded = Material::Load(
        AdminTankSelector::MaterialPath(AdminTankSelector::tank_id, AdminTankSelector::mesh_id, material_id));
    if (!loaded) return Log::Info("No material for this combination");
    // Edits go to a clone, which keeps them off the material that Load returned.
    painter->material = loaded->Clone();
    painter->Set(palette_id);
    if (!forSkinTool) {
        // Recorded before the controls are filled: SelectChannel, reached through SetMaterial
        // below, finds the button to recolour by this id and would otherwise tint the previous
        // palette's button.
        materialPalette = palette_id;
        // The palette that the controls edit and the save sends is the one that the list shows as chosen.
        SelectPalette(palette_id);
        SetMaterial(painter->material);
    }
}

// A null material leaves the controls as they were, and Set, SetSurface and Send then change and
// post nothing.
void ToolPalette::SetMaterial(const MaterialPtr& mat) {
    material = mat;
    if (!material) return;
    SetSliderQuietly(spectular, material->GetFloat("_Specular"));
    SetSliderQuietly(gloss, material->GetFloat("_Gloss"));
    SetSliderQuietly(emissiveBoost, material->GetFloat("_EmissiveBoost"));
    SetSliderQuietly(normalScale, material->GetFloat("_NormalScale"));
    for (size_t channel = 0; channel < kChannels.size(); ++channel) {
        if (const Ref<Button> button = ChannelButton(channel)) {
            if (const auto image = button->object->GetComponent<Image>())
                image->color = material->GetColor(kChannels[channel]);
        }
    }
    // Selecting the channel again refills red, green and blue from the new material. The
    // administrator's channel is kept across palettes, with A as the first choice.
    SelectChannel(SelectedChannel().value_or(0));
}

std::optional<size_t> ToolPalette::SelectedChannel() const {
    for (size_t channel = 0; channel < channelSelected.size(); ++channel) {
        if (channelSelected[channel]) return channel;
    }
    return std::nullopt;
}

// The order must match kChannels, since one index picks both the button and the material property.
// An index past the end gives an empty reference.
Ref<Button> ToolPalette::ChannelButton(size_t channel) const {
    const std::array<Ref<Button>, 5> buttons{colorA, colorB, colorC, colorD, colorEmissive};
    return channel < buttons.size() ? buttons[channel] : Ref<Button>();
}

Ref<ToolButtonPalette> ToolPalette::MaterialButton() const {
    if (!materialPalette) return {};
    const auto found = toolButtonPalettes.find(*materialPalette);
    return found == toolButtonPalettes.end() ? Ref<ToolButtonPalette>() : found->second;
}

// Leaves no channel selected, and Set does nothing until SelectChannel picks one.
void ToolPalette::BottomUnselect() {
    channelSelected.fill(false);
    for (size_t channel = 0; channel < kChannels.size(); ++channel) {
        if (const Ref<Button> button = ChannelButton(channel)) button->object->SetLocalScale(kNormalScale);
    }
}

// The channel must be below 5, because it indexes the arrays unchecked. Clearing the flags first
// keeps at most one of them set, which SelectedChannel relies on.
void ToolPalette::SelectChannel(size_t channel) {
    BottomUnselect();
    channelSelected[channel] = true;
    if (const Ref<Button> button = ChannelButton(channel)) button->object->SetLocalScale(kChannelScale);
    if (!material) return;
    const Color colour = material->GetColor(kChannels[channel]);
    SetSliderQuietly(red, colour.r);
    SetSliderQuietly(green, colour.g);
    SetSliderQuietly(blue, colour.b);
    if (const Ref<ToolButtonPalette> button = MaterialButton()) {
        if (const Ref<Graphic> image = button->ChannelImage(channel)) image->color = colour;
    }
}

void ToolPalette::Set() {
    const std::optional<size_t> channel = SelectedChannel();
    DataPalette* row = materialPalette ? PaletteRow(*materialPalette) : nullptr;
    // Everything is checked before the first write, so that material, row and buttons change
    // together or not at all.
    if (!material || !row || !channel) return;
    const Color colour{red->Value(), green->Value(), blue->Value(), 1};
    material->SetColor(kChannels[*channel], colour);
    if (const Ref<Button> button = ChannelButton(*channel)) {
        if (const auto image = button->object->GetComponent<Image>()) image->color = colour;
    }
    if (const Ref<ToolButtonPalette> button = MaterialButton()) {
        if (const Ref<Graphic> image = button->ChannelImage(*channel)) image->color = colour;
    }
    const std::string hex = GameX::ColorToHex(colour);
    if (*channel == kEmissive) {
        row->emissiveColor = hex;
    } else {
        // A row may hold fewer than four tints. With two stored, an edit of channel D (index 3)
        // first grows the list to four, which leaves C as "000000", and then replaces the last
        // entry.
        if (row->colorRGBA.size() < kEmissive) row->colorRGBA.resize(kEmissive, "000000");
        row->colorRGBA[*channel] = hex;
    }
}

// Only the material changes here; the row receives the surface values in Send, once the server has
// replied.
void ToolPalette::SetSurface(const Ref<Slider>& slider, const char* property) {
    if (material && slider) material->SetFloat(property, slider->Value());
}

// Needs a loaded material. Send reads entries 1 to 4 back by position, so a change to the order of
// the fields must be made there too.
FormFields ToolPalette::SaveForm() const {
    std::string tints;
    for (size_t channel = 0; channel < kEmissive; ++channel) {
        if (channel > 0) tints += ",";
        tints += GameX::ColorToHex(material->GetColor(kChannels[channel]));
    }
    return {{"colorRGBA", tints},
            {"normalScale", palette_colours::TwoDigits(material->GetFloat("_NormalScale"))},
            {"specular", palette_colours::TwoDigits(material->GetFloat("_Specular"))},
            {"gloss", palette_colours::TwoDigits(material->GetFloat("_Gloss"))},
            {"emissiveBoost", palette_colours::TwoDigits(material->GetFloat("_EmissiveBoost"))},
            {"emissiveColor", GameX::ColorToHex(material->GetColor("_EmissiveColor"))}};
}

void ToolPalette::ShowSave() { save->object->SetActive(AdminLogin::MaySave()); }

void ToolPalette::Save() { Send(); }

Task<> ToolPalette::Send() {
    sceneBlock->SetActive(true);
    save->object->SetActive(false);
    const DataPalette* row = materialPalette ? PaletteRow(*materialPalette) : nullptr;
    const std::optional<std::string> segment = row ? admin::PathSegment(row->_id) : std::nullopt;
    // Without a material, a row or a usable key nothing is posted, and the block and the button
    // are put back before leaving.
    if (!material || !segment) {
        if (row) Log::Error("ToolPalette.Save() - the palette has no usable key");
        sceneBlock->SetActive(false);
        co_return ShowSave();
    }
    // The id is copied because the row is looked up afresh after the wait instead of being held
    // through it.
    const uint16_t paletteId = row->id;
    const FormFields fields = SaveForm();
    HttpForm form;
    for (const auto& [name, value] : fields) form.Add(name, value);
    const std::optional<std::string> reply = co_await admin::PostSave(
        WebRequest::To(AdminLogin::url + "/app/palette/" + *segment, std::move(form), AdminLogin::authorization),
        "ToolPalette.Save()");
    // The component may be gone by the time the reply arrives, so this test comes before any
    // member is touched.
    if (!IsAlive()) co_return;
    // Done before the reply is examined, so that a failed save also gives the editor back for
    // another try.
    sceneBlock->SetActive(false);
    ShowSave();
    if (!reply) co_return;
    try {
        // The parsed palette is not kept: parsing serves as a check that the reply can be read,
        // and the row is filled from the editor's own values.
        ReadJson<DataPalette>(Json::Parse(*reply));
    } catch (const std::exception& error) {
        admin::TellSaveFailed("The server's reply could not be read.");
        co_return Log::Error(std::string("ToolPalette.Save() - unreadable reply: ") + error.what());
    }
    // The row now holds what was saved, so that choosing the palette again shows it.
    if (DataPalette* saved = PaletteRow(paletteId)) {
        saved->colorRGBA.clear();
        for (size_t channel = 0; channel < kEmissive; ++channel) {
            saved->colorRGBA.push_back(GameX::ColorToHex(material->GetColor(kChannels[channel])));
        }
        saved->emissiveColor = GameX::ColorToHex(material->GetColor("_EmissiveColor"));
        // Parsed from the text that was sent, so the row gets the value at the precision the
        // server received. Text that does not parse leaves the old value.
        saved->normalScale = ParseNumber<float>(fields[1].second).value_or(saved->normalScale);
        saved->specular = ParseNumber<float>(fields[2].second).value_or(saved->specular);
        saved->gloss = ParseNumber<float>(fields[3].second).value_or(saved->gloss);
        saved->emissiveBoost = ParseNumber<float>(fields[4].second).value_or(saved->emissiveBoost);
    }
}

void ToolPalette::FindPalettesUsedBySkin(uint8_t tank_id, uint8_t mesh_id, uint8_t material_id) {
    for (const auto& [id, button] : toolButtonPalettes) {
        if (button) button->SetSelected(false);
    }
    int count = 0;
    for (const DataSkin& skin : AdminSkinIO::data) {
        if (skin.tank_id != tank_id || skin.mesh_id != mesh_id || skin.material_id != material_id) continue;
        // Counts matching skins, not marked buttons: three skins of which one has a palette
        // without a button give a count of 3 and two marks.
        ++count;
        const auto found = toolButtonPalettes.find(skin.palette_id);
        if (found != toolButtonPalettes.end() && found->second) found->second->SetSelected(true);
    }
    if (textPaletteCount) textPaletteCount->text = std::to_string(count);
}

void ToolPalette::ToogleTool() {
    // Activating the skin editor runs its OnEnable, which refreshes its buttons from the rows that
    // Set has changed.
    if (skinTool) skinTool->SetActive(true);
    object->SetActive(false);
}

void ToolPalette::ToogleCardTool() {
    if (cardTool) cardTool->SetActive(true);
    object->SetActive(false);
}

}  // namespace hb
