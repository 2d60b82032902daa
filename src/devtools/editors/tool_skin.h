#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/data_catalogue.h"
#include "platform/scene/template.h"

namespace hb {

class Button;
class ToolButtonPalette;

/// Decides which palettes are skins of the combination shown in the tank picker, and saves that list.
class ToolSkin : public Component {
public:
    static inline Ref<ToolSkin> Instance;

    Ref<Button> save;
    Ref<SceneObject> palettesTransform;
    Template buttonPaletteTemplate;
    Ref<SceneObject> paletteTool;
    Ref<SceneObject> sceneBlock;
    /// In the palette list's order.
    std::vector<std::pair<uint16_t, Ref<ToolButtonPalette>>> toolButtonPalettes;

    void Save();
    void ToogleTool();
    void SetActive(bool value) { object->SetActive(value); }
    void FindPalettesUsedBySkin(uint8_t tank_id, uint8_t mesh_id, uint8_t material_id);
    void CreatePaletteSticker(const DataPalette& palette);
    /// The marked palettes, joined by ",".
    std::string MarkedPalettes() const;

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

private:
    Task<> Send();
    void ShowSave();

    /// The marks mean something only once the picker has shown a combination.
    bool combinationShown = false;
};

}  // namespace hb
