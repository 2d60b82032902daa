/*
 * Stands in for an ability's button: a press runs the real button's own checks and arming, while
 * the texts shown here are set by callers.
 */
#include "presentation/hud/button_ability_floating.h"

#include "platform/scene/bindings.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/hud/button_ability.h"

namespace hb {

void ButtonAbilityFloating::Describe(Bindings& bind) {
    HB_FIELDS(bind, id, image, text, textCharges, buttonAbility);
    HB_ACTIONS(bind, Pushed, MouseUp);
}

void ButtonAbilityFloating::Pushed() { buttonAbility->Pushed(); }

void ButtonAbilityFloating::SetText(const std::string& value) { text->text = value; }

// Zero switches off the text's object, and no other value switches it on again: 3 after 0 sets the
// text but stays hidden.
void ButtonAbilityFloating::SetCharges(uint8_t value) {
    if (value == 0) {
        textCharges->object->SetActive(false);
    } else {
        textCharges->text = ToText(value);
    }
}

}  // namespace hb
