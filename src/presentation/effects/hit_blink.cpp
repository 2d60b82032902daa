/*
 * Lights a material through its _HitBlink value and puts it out after 0.09 seconds. Hit stores the
 * material in blinkMaterial, which both marks a blink as running and tells Clear what to reset;
 * OnUpdate and OnDisable end it.
 */
#include "presentation/effects/hit_blink.h"

#include "game/structures/interactable_base.h"
#include "game/structures/interactable_gate.h"
#include "game/structures/interactable_tower.h"
#include "game/structures/interactable_wall.h"
#include "presentation/appearance/appearance_palette.h"

namespace hb {
namespace {

constexpr std::string_view kHitBlink = "_HitBlink";
constexpr float kTankAmount = 0.5F;
constexpr float kStructureAmount = 1;

MaterialPtr StructureMaterial(const SceneObject& object) {
    if (const auto tower = object.GetComponent<InteractableTower>()) return tower->material;
    if (const auto wall = object.GetComponent<InteractableWall>()) return wall->materialWall;
    if (const auto base = object.GetComponent<InteractableBase>()) return base->material;
    if (const auto gate = object.GetComponent<InteractableGate>()) return gate->materialGate;
    return nullptr;
}

}  // namespace

void HitBlink::Hit() {
    // Without updates nothing would time the blink, so a disabled component starts none.
    if (blinkMaterial || !IsActiveAndEnabled()) return;
    // Looked up for each blink, because painting a model replaces its material.
    const auto palette = object->GetComponentInChildren<AppearancePalette>();
    // A palette marks a tank, which is lit to 0.5; a structure is lit to 1.
    blinkMaterial = palette ? palette->material : StructureMaterial(*object);
    if (!blinkMaterial) return;
    blinkMaterial->SetFloat(kHitBlink, palette ? kTankAmount : kStructureAmount);
    fadeTimer = Time::Now() + hitBlinkTime;
}

void HitBlink::Clear() {
    // The member is emptied along with the reset, so calling this between blinks does nothing.
    if (blinkMaterial) std::exchange(blinkMaterial, nullptr)->SetFloat(kHitBlink, 0);
}

void HitBlink::OnUpdate() {
    if (fadeTimer < Time::Now()) Clear();
}

}  // namespace hb
