/*
 * Fades the ability bar as a whole through its canvas group; a call made while no bar exists does
 * nothing.
 */
#include "presentation/hud/button_ability_bar.h"

#include "platform/scene/bindings.h"
#include "presentation/hud/hud_bar.h"

namespace hb {

void ButtonAbilityBar::Describe(Bindings& bind) { HB_FIELDS(bind, canvasGroup); }

void ButtonAbilityBar::SetAlpha(float value) {
    if (Instance) FadeBar(*Instance->canvasGroup, value);
}

}  // namespace hb
