#include "lounge/tanks/data_ability_id.h"

#include "platform/scene/bindings.h"
#include "platform/ui/text.h"

namespace hb {

void DataAbilityID::Describe(Bindings& bind) {
    HB_FIELDS(bind, textLinked);
    HB_ACTIONS(bind, Click);
}

void DataAbilityID::Click() {
    if (!textLinked) return;
    const Ref<SceneObject> popup = textLinked->object->Parent();
    if (lastClickedId == dataAbility.id && popup->IsActive()) return Hide();
    lastClickedId = dataAbility.id;
    textLinked->text = dataAbility.desc;
    popup->SetActive(true);
}

void DataAbilityID::OnDisable() { Hide(); }

void DataAbilityID::Hide() {
    lastClickedId = 0;
    if (textLinked) textLinked->object->Parent()->SetActive(false);
}

}  // namespace hb
