/*
 * Shows one effect object for as long as the activation lasts.
 */
#include "abilities/catalogue/ability_saviour_beam.h"

#include "platform/scene/bindings.h"

namespace hb {

void AbilitySaviourBeam::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, effect);
}

void AbilitySaviourBeam::OnCreate() {
    Ability::OnCreate();
    // Hides the bound object before the reference moves to the child, since Off could no longer
    // reach it afterwards.
    if (effect) effect->SetActive(false);
    effect = object->Find("FX");
    if (effect) effect->SetActive(false);
}

void AbilitySaviourBeam::On() {
    if (effect) effect->SetActive(true);
}

void AbilitySaviourBeam::Off() {
    if (effect) effect->SetActive(false);
}

}  // namespace hb
