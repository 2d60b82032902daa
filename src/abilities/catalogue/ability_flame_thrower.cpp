/*
 * Switches one effect object with the activation: OnLoad hides it, On shows it along with the
 * trigger animation, and Off hides it again.
 */
#include "abilities/catalogue/ability_flame_thrower.h"

#include "platform/scene/bindings.h"

namespace hb {

void AbilityFlameThrower::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, fx);
}

void AbilityFlameThrower::OnLoad() {
    if (fx) fx->SetActive(false);
}

void AbilityFlameThrower::On() {
    PlayTriggerAnimation();
    if (fx) fx->SetActive(true);
}

void AbilityFlameThrower::Off() {
    if (fx) fx->SetActive(false);
}

}  // namespace hb
