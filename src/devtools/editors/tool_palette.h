#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/data_catalogue.h"
#include "platform/render/material.h"
#include "platform/scene/template.h"

namespace hb {

class Button;
class Slider;
class Text;
class ToolButtonPalette;

/// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Edits the palettes on the preview's tank: the colours of the four tint channels and the emissive one, and four
/// surface values, all on the painted material; the save sends the material's values as the palette's.
class ToolPalette : public Component {
public:
    static inline Ref<ToolPalette> Instance;
    /// The material properties of the channels A, B, C, D and emissive.
    static constexpr std::array<const char*, 5> kChannels = {"_TintRed", "_TintGreen", "_TintBlue", "_TintAlpha",
                                                             "_EmissiveColor"};
    static constexpr size_t kEmissive = 4;

    Ref<Slider> red;
    Ref<Slider> green;
    Ref<Slider> blue;
    Ref<Slider> spectular;
    Ref<Slider> gloss;
    Ref<Slider> emissiveBoost;
    Ref<Slider> normalScale;
    Ref<Button> colorA;
    Ref<Button> colorB;
    Ref<Button> colorC;
    Ref<Button> colorD;
    Ref<Button> colorEmissive;
    Ref<Button> save;
    MaterialPtr material;
    Ref<SceneObject> palettesTransform;
    Ref<SceneObject> model;
    Template buttonPaletteTemplate;
    Ref<Text> textPaletteTitle;
    Ref<Text> textPaletteCount;
    Ref<ToolButtonPalette> paletteSelected;
    Ref<SceneObject> skinTool;
    Ref<SceneObject> cardTool;
    Ref<SceneObject> sceneBlock;
    std::map<uint16_t, Ref<ToolButtonPalette>> toolButtonPalettes;

    void ColorA() { SelectChannel(0); }
    void ColorB() { SelectChannel(1); }
    void ColorC() { SelectChannel(2); }
    void ColorD() { SelectChannel(3); }
    void ColorEmissive() { SelectChannel(kEmissive); }
    void Set();
    void SetSpecular() { SetSurface(spectular, "_Specular"); }
    void SetGloss() { SetSurface(gloss, "_Gloss"); }
    void SetEmissiveBoost() { SetSurface(emissiveBoost, "_EmissiveBoost"); }
    void SetNormalScale() { SetSurface(normalScale, "_NormalScale"); }
    void Save();
    void ToogleTool();
    void ToogleCardTool();
    void SetActive(bool value) { object->SetActive(value); }

    void SelectPalette(uint16_t palette_id);
    void SelectPalette(const Ref<ToolButtonPalette>& paletteSelect, bool forSkinTool);
    void SetMaterial(uint16_t palette_id, uint8_t material_id, bool forSkinTool);
    void SetMaterial(const MaterialPtr& mat);
    void FindPalettesUsedBySkin(uint8_t tank_id, uint8_t mesh_id, uint8_t material_id);
    void CreatePalettes();
    void CreatePaletteSticker(const DataPalette& palette);
    void BottomUnselect();

    /// The palette whose values `material` holds; none before the first palette is loaded.
    std::optional<uint16_t> MaterialPalette() const { return materialPalette; }
    /// The form that the save posts for the current material.
    FormFields SaveForm() const;

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

private:
    void SelectChannel(size_t channel);
    void SetSurface(const Ref<Slider>& slider, const char* property);
    std::optional<size_t> SelectedChannel() const;
    Ref<Button> ChannelButton(size_t channel) const;
    /// The palette editor's button of the palette that `material` was loaded for.
    Ref<ToolButtonPalette> MaterialButton() const;
    void ShowSave();
    Task<> Send();

    std::array<bool, 5> channelSelected{};
    std::optional<uint16_t> materialPalette;
    /// The skin editor's button pressed last, which a second press unmarks.
    Ref<ToolButtonPalette> skinPaletteSelected;
};

}  // namespace hb
