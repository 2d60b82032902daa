/*
 * Recolours a model without touching the material it was loaded with. `Set` clones the material,
 * paints the clone, and passes it to the meshes through `Show` once every colour has been read.
 * Until then `material` and the meshes stay on the copy already on show, so a palette that fails
 * halfway leaves no trace on the model. The shader's name decides which properties are written.
 */
#include "presentation/appearance/appearance_palette.h"

#include <array>
#include <span>
#include <stdexcept>

#include "core/logging/debug.h"
#include "core/tables/tables.h"
#include "devtools/admin/admin_get_json.h"
#include "game/game_x.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/bindings.h"
#include "platform/text/text.h"

namespace hb {
namespace {

constexpr std::string_view kLegacyShader = "Vexholm/MobileDiffuseTeamMask";
constexpr std::string_view kSimpleShader = "Vexholm/TeamMask_Simple";
constexpr std::array<std::string_view, 3> kLegacyTints = {"_ColorR", "_ColorG", "_ColorB"};
constexpr std::array<std::string_view, 4> kTints = {"_TintRed", "_TintGreen", "_TintBlue", "_TintAlpha"};

/// The administrator's tool loads no game data, only lists of its own.
const std::vector<DataPalette>& Palettes() {
    return PaletteIO::data.empty() ? AdminGetJSON<std::vector<DataPalette>>::data : PaletteIO::data;
}

/// Throws `std::invalid_argument` when a colour is missing or unreadable.
void PaintMaterial(Material& material, const DataPalette& palette) {
    // There are three cases: the legacy shader takes three tints, the simple one four, and any
    // other shader takes four tints plus the base tint, the surface values and the emission below.
    const bool legacy = material.ShaderName() == kLegacyShader;
    const bool current = !legacy && material.ShaderName() != kSimpleShader;
    const auto tints = legacy ? std::span<const std::string_view>(kLegacyTints) : kTints;
    // Checked before the first write. Three colours are enough for the legacy shader but throw for
    // the others; surplus colours are ignored.
    if (palette.colorRGBA.size() < tints.size()) throw std::invalid_argument("it has too few colours");
    if (current) material.SetColor("_Tint", GameX::HexToColor("EEEEEE"));
    for (size_t i = 0; i < tints.size(); ++i) material.SetColor(tints[i], GameX::HexToColor(palette.colorRGBA[i]));
    if (!current) return;

    material.SetFloat("_NormalScale", palette.normalScale);
    material.SetFloat("_Specular", palette.specular);
    material.SetFloat("_Gloss", palette.gloss);
    material.SetFloat("_EmissiveBoost", palette.emissiveBoost);
    material.SetColor("_EmissiveColor", GameX::HexToColor(palette.emissiveColor));
}

}  // namespace

void AppearancePalette::Describe(Bindings& bind) { HB_FIELDS(bind, material); }

void AppearancePalette::OnCreate() {
    // A model that is never painted still blinks alone. One painted while hidden has its copy already.
    if (material && !shown) Show(material->Clone());
}

void AppearancePalette::Set(uint16_t palette_id) {
    // `material` may be one that `TankModel::Paint` has just loaded, so it is cloned rather than
    // painted directly.
    const MaterialPtr painted = (material ? material : Material::Default())->Clone();
    // Until the painting succeeds, whoever blinks or restores the material must get the one that is on show.
    material = shown ? shown : painted->Clone();

    // A row with id 0 counts as no palette. Returning here skips `Show`, so the meshes are not
    // touched.
    const DataPalette palette = RowById(Palettes(), palette_id);
    if (palette.id == 0) return Debug::LogError(fmt::format("AppearancePalette palette_id:{}", palette_id));
    // An old shader is reported but still painted, with its own three tints.
    if (painted->ShaderName() == kLegacyShader) {
        Debug::LogError(
            fmt::format("!!!!!!!!!!!!OLD SHADER IN USE!!!!!!!!!!!! {} - palette_id:{}", object->name, palette_id));
    }
    try {
        PaintMaterial(*painted, palette);
    } catch (const std::invalid_argument& error) {
        return Debug::LogError(fmt::format("AppearancePalette palette_id:{} - {}", palette_id, error.what()));
    }
    Show(painted);
}

// Both pointers end up on the same copy, which is how a later failed `Set` can go back to it.
// Hidden meshes are included, so that parts switched on later match the rest.
void AppearancePalette::Show(const MaterialPtr& copy) {
    material = shown = copy;
    for (const auto& renderer : object->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        if (renderer->object->tag != kTrackTag) renderer->SetMaterial(material);
    }
}

}  // namespace hb
