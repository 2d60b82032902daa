#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/data/data_catalogue.h"
#include "platform/scene/template.h"

namespace hb {

class AdminTankSelectMenu;
class CanvasGroup;

/// Lists every tank, mesh and material of the catalogue, and shows the one pressed in the editors' preview. The
/// shown combination and the applied palette live in its statics, which the three editors share.
class AdminTankSelector : public Component {
public:
    static inline Ref<AdminTankSelector> Instance;
    static inline uint8_t tank_id = 0;
    static inline uint8_t mesh_id = 0;
    static inline uint8_t material_id = 0;
    /// 0: none chosen yet.
    static inline uint16_t palette_id = 0;

    Template entryTemplate;
    std::map<uint32_t, Ref<AdminTankSelectMenu>> adminTankSelectors;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> contentTransform;
    /// The preview holder.
    Ref<SceneObject> model;
    std::vector<uint8_t> mat_id;

    static uint32_t SetID(uint8_t tankId, uint8_t meshId, uint8_t materialId);
    static std::string MaterialPath(uint8_t tankId, uint8_t meshId, uint8_t materialId);
    static std::string ModelPath(uint8_t tankId, uint8_t meshId);

    void Pushed(uint8_t tankId, uint8_t meshId, uint8_t materialId);
    void Pushed(const DataSkin& skin) { Pushed(skin.tank_id, skin.mesh_id, skin.material_id); }
    void AddTank(uint8_t tankId);
    void FindTankWithPaletteId(uint16_t paletteId);
    void SetActive(bool value);

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStart() override;

private:
    Task<> Show(uint8_t tankId, uint8_t meshId, uint8_t materialId);

    uint32_t ticket = 0;
};

}  // namespace hb
