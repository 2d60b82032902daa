/*
 * Dresses a match tank from its skin: the model is built and painted first, then the team's colour
 * goes onto the painted material and the ground ring, and the speed trail is looked up for later
 * switching. The tank's animator and mesh renderers are taken from the new model on the way.
 * Static helpers turn a skin into a packed number or into the asset paths that TankModel loads by.
 */
#include "presentation/appearance/appearance.h"

#include "core/logging/debug.h"
#include "game/game_x.h"
#include "game/tank/interactable_tank.h"
#include "platform/render/animation/animator.h"
#include "platform/render/effects/sprite_renderer.h"
#include "platform/render/effects/trail_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/text/text.h"
#include "presentation/appearance/appearance_palette.h"
#include "presentation/appearance/tank_model.h"

namespace hb {
namespace {

constexpr uint32_t kMeshMask = 0x3F;
constexpr uint32_t kMaterialMask = 0x7F;
constexpr int kMaterialShift = 6;
constexpr int kPaletteShift = 13;

}  // namespace

// Mesh 3, material 5 and palette 2 give 3 + 320 + 16384 = 16707. Values too wide for their field
// lose the upper bits: mesh 64 packs as 0.
uint32_t Appearance::PackSkin(const DataSkin& skin) {
    return (skin.mesh_id & kMeshMask) | (skin.material_id & kMaterialMask) << kMaterialShift |
           uint32_t{skin.palette_id} << kPaletteShift;
}

// The tank type is not in the number, so the caller must fill in `tank_id` before using the skin
// for a path.
DataSkin Appearance::UnpackSkin(uint32_t packed) {
    return {.mesh_id = static_cast<uint8_t>(packed & kMeshMask),
            .material_id = static_cast<uint8_t>(packed >> kMaterialShift & kMaterialMask),
            .palette_id = static_cast<uint16_t>(packed >> kPaletteShift)};
}

std::string Appearance::PathModel(const DataSkin& skin, int level) {
    return fmt::format("Tanks/Tank{:02}_Skin{:02}_L{}", skin.tank_id, skin.mesh_id, level);
}

std::string Appearance::PathMaterial(const DataSkin& skin, int level) {
    return fmt::format("Materials/Tank{}/Mesh{:02}_Material{:02}_L{}", skin.tank_id, skin.mesh_id, skin.material_id,
                       level);
}

Appearance::Appearance(InteractableTank* tank) : tank(tank) {}

// The mesh comes before the team, because painting swaps in a new copy of the material and a team
// colour set earlier would stay on the old one.
void Appearance::Init() {
    SetMesh();
    ShowTeam();
    if (const auto trail = tank->object->Find("VisualFX/TrailSpeed"))
        trailRenderer = trail->GetComponent<TrailRenderer>();
}

void Appearance::SetMesh() {
    DataSkin skin = tank->mySkin;
    skin.tank_id = tank->id;
    const Ref<SceneObject> model = TankModel::Create(skin, GameX::meshLevel, *tank->model);
    if (!model) return;

    if (const auto animator = model->GetComponent<Animator>()) {
        tank->animator = animator;
        animator->Play("Reset");
    }
    tank->meshRenderer = model->GetComponentsInChildren<MeshRenderer>();
    // Palette 0 skips the painting altogether. An unknown palette id is logged by
    // AppearancePalette instead, and `Paint` still returns true.
    if (skin.palette_id == 0 || !TankModel::Paint(*model, skin, GameX::materialLevel)) {
        Debug::LogError(fmt::format("palette is NULL or tank.palette_id is zero:{}", skin.palette_id));
    }
}

/// A palette says nothing about sides, so the team shows on the model's markings and in a ring on the ground.
void Appearance::ShowTeam() {
    const Color color = GameX::GetTeamColor(tank->team);
    const auto palette = tank->model->GetComponentInChildren<AppearancePalette>();
    if (palette && palette->material) palette->material->SetColor("_TeamColor", color);

    const Ref<SceneObject> ring = tank->object->Find("VisualFX/TeamRing");
    if (!ring) return;
    for (const auto& sprite : ring->GetComponents<SpriteRenderer>()) {
        sprite->color = GameX::GetTeamColor(tank->team, sprite->color.a);
    }
}

void Appearance::SpeedTails(bool on) {
    if (trailRenderer) trailRenderer->SetEnabled(on);
}

}  // namespace hb
