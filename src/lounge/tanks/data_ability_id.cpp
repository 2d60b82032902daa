/*
 * Toggles a description popup that several ability buttons share. The id of the shown ability is
 * static, so a button knows what another has opened, and both showing and hiding end by redrawing
 * the marks.
 */
#include "lounge/tanks/data_ability_id.h"

#include "platform/scene/bindings.h"
#include "platform/ui/text.h"

namespace hb {

void DataAbilityID::Describe(Bindings& bind) {
    HB_FIELDS(bind, textLinked, imageChosen);
    HB_ACTIONS(bind, Click);
}

void DataAbilityID::Click() {
    if (!textLinked) return;
    const Ref<SceneObject> popup = textLinked->object->Parent();
    // The id alone is not enough: it is common to all buttons, so it can match while this button's
    // popup is hidden.
    if (lastClickedId == dataAbility.id && popup->IsActive()) return Hide();
    lastClickedId = dataAbility.id;
    textLinked->text = dataAbility.desc;
    popup->SetActive(true);
    MarkChosen();
}

void DataAbilityID::OnDisable() { Hide(); }

void DataAbilityID::Hide() {
    lastClickedId = 0;
    if (textLinked) textLinked->object->Parent()->SetActive(false);
    MarkChosen();
}

void DataAbilityID::MarkChosen() const {
    const Ref<SceneObject> row = object->Parent();
    if (!row) return;
    // While the popup is hidden the marks all go off, whatever id is stored.
    const bool shown = textLinked && textLinked->object->Parent()->IsActive();
    for (const Ref<SceneObject>& sibling : row->Children()) {
        const Ref<DataAbilityID> button = sibling->GetComponent<DataAbilityID>();
        if (!button || button->textLinked != textLinked || !button->imageChosen) continue;
        button->imageChosen->SetActive(shown && button->dataAbility.id == lastClickedId);
    }
}

}  // namespace hb
