/*
 * OnLoad passes the range, ray mask and team layer to the beam's parts; after that, On and Off
 * merely toggle the effect object.
 */
#include "abilities/catalogue/ability_plasma_beam.h"

#include "abilities/objects/beam.h"
#include "game/layer_set.h"
#include "game/tank/interactable_tank.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityPlasmaBeam::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, effect, beam, lineRenderer);
}

void AbilityPlasmaBeam::OnLoad() {
    if (beam) {
        beam->layerMask = kRayMask;
        beam->MaxBeamLength = stats.range;
        beam->abilityPlasmaBeam = this;
    }
    // The line's far end uses the same range as MaxBeamLength, so the drawn beam and the reach of
    // the ray agree.
    if (lineRenderer) lineRenderer->SetPoint(1, {0, 0, stats.range});
    if (effect) {
        effect->SetLayer(LayerSet::Damage(tank->team));
        effect->SetActive(false);
    }
}

void AbilityPlasmaBeam::On() {
    if (effect) effect->SetActive(true);
}

void AbilityPlasmaBeam::Off() {
    if (effect) effect->SetActive(false);
}

}  // namespace hb
