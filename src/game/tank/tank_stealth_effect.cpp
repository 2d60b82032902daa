/*
 * Fades a tank by moving one level towards the goal of its current mode. Set puts on the stealth
 * material when the tank leaves Visible and starts the ticking; OnUpdate writes the level until
 * the goal is reached, then restores the skin's material if the tank is visible and goes idle
 * until the next Set.
 */
#include "game/tank/tank_stealth_effect.h"

#include "game/input/local_player.h"
#include "game/tank/interactable_tank.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/bindings.h"
#include "presentation/appearance/appearance_palette.h"

namespace hb {

void TankStealthEffect::Describe(Bindings& bind) {
    HB_FIELDS(bind, tank, model, materialTank_Stealth, visualFX, StealthTime, semiTransparentValue);
}

void TankStealthEffect::OnStart() {
    if (const auto palette = model->GetComponentInChildren<AppearancePalette>()) materialTank = palette->material;
}

void TankStealthEffect::Set(EStealthMode mode) {
    if (mode != EStealthMode::Visible && stealthMode == EStealthMode::Visible) SwapMaterials(true);
    stealthMode = mode;
    tickEnabled = true;
    // Teammates keep seeing the effects of a cloaked tank.
    if (visualFX && tank->team != LocalPlayer::team) visualFX->SetActive(mode == EStealthMode::Visible);
}

void TankStealthEffect::OnUpdate() {
    if (!tickEnabled) return;
    if (stealth != GoalLevel()) {
        // At the default rate of 3, a full fade takes a third of a second, and one from 1 to 0.2
        // about 0.27 seconds.
        stealth = MoveTowards(stealth, GoalLevel(), Time::Delta() * StealthTime);
        WriteLevel();
        return;
    }
    tickEnabled = false;
    if (stealthMode == EStealthMode::Visible) SwapMaterials(false);
}

float TankStealthEffect::GoalLevel() const {
    if (stealthMode == EStealthMode::SemiTransparent) return semiTransparentValue;
    return stealthMode == EStealthMode::Visible ? 1 : 0;
}

void TankStealthEffect::SwapMaterials(bool stealthed) {
    for (const Ref<MeshRenderer>& renderer : tank->meshRenderer) {
        if (renderer->object->tag == kTrackTag) {
            // Tracks are switched off outright instead of fading.
            renderer->SetEnabled(!stealthed);
        } else {
            renderer->SetMaterial(stealthed ? materialTank_Stealth : materialTank);
        }
    }
    // The new material must show the current level at once, before the next update.
    if (stealthed) WriteLevel();
}

void TankStealthEffect::WriteLevel() {
    for (const Ref<MeshRenderer>& renderer : tank->meshRenderer) {
        renderer->GetMaterial()->SetFloat("_StealthFullLerp", stealth);
    }
}

}  // namespace hb
