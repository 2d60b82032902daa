/*
 * Changes how the tank's renderers look while it is hidden, in one of two ways depending on
 * whether the tank is on the local team. On sets the stealth bit, OnActiveUpdate watches it, and
 * Off undoes the visual changes of On branch by branch. A change to one branch of On needs its
 * counterpart in Off.
 */
#include "abilities/catalogue/ability_stealth.h"

#include "abilities/catalogue/placing.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/bindings.h"
#include "presentation/appearance/appearance_palette.h"
#include "presentation/effects/fx_pool.h"
#include "presentation/hud/health_bar_manager.h"

namespace hb {

void AbilityStealth::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, material, effect, audioSource);
}

void AbilityStealth::On() {
    // The reference and the id name the same target, so both are cleared together.
    tank->targetInteractable = {};
    tank->targetNid = 0;
    // The bit has to be up before the first OnActiveUpdate, which finishes the ability as soon as
    // it is missing.
    Extensions::BitSet(tank, BitInteractable::Stealth);
    if (OnLocalTeam(*tank)) {
        for (const Ref<MeshRenderer>& renderer : tank->meshRenderer) {
            if (!renderer) continue;
            if (renderer->object->tag == kTrackTag) {
                // Tracks are switched off and not given the ghost material, so Off only has to
                // enable them.
                renderer->SetEnabled(false);
            } else {
                renderer->SetMaterial(material);
            }
        }
    } else {
        for (const Ref<MeshRenderer>& renderer : tank->meshRenderer) {
            if (renderer) renderer->SetEnabled(false);
        }
        HealthBarManager::SetActiveFloatingBar(tank->nid, false);
        if (effect) effect->SetActive(false);
    }
    FxPool::Homing(tank->object);
    if (audioSource) audioSource->Play();
}

void AbilityStealth::OnActiveUpdate() {
    // The server clears the bit when the stealth ends or breaks.
    if (!Extensions::IsStealth(tank)) FinishActivating();
}

void AbilityStealth::Off() {
    // The test is made afresh, so it has to give the same answer as it did in On for the right
    // changes to be undone.
    if (OnLocalTeam(*tank)) {
        // On does not save the old materials; the palette under the tank's model supplies the one
        // to put back.
        const Ref<AppearancePalette> palette =
            tank->model ? tank->model->GetComponentInChildren<AppearancePalette>() : Ref<AppearancePalette>();
        for (const Ref<MeshRenderer>& renderer : tank->meshRenderer) {
            if (!renderer) continue;
            if (renderer->object->tag == kTrackTag) {
                renderer->SetEnabled(true);
            } else if (palette) {
                renderer->SetMaterial(palette->material);
            }
        }
    } else {
        for (const Ref<MeshRenderer>& renderer : tank->meshRenderer) {
            if (renderer) renderer->SetEnabled(true);
        }
        HealthBarManager::SetActiveFloatingBar(tank->nid, true);
        if (effect) effect->SetActive(true);
    }
}

}  // namespace hb
