/*
 * Shows either the chest's picture or the mark of a free place, if there is one, and only logs the
 * chest's id when clicked.
 */
#include "lounge/chests/my_loot_slot.h"

#include "platform/io/log.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {

void MyLootSlot::Describe(Bindings& bind) {
    HB_FIELDS(bind, slot, textCounter, image, empty);
    HB_ACTIONS(bind, Click);
}

void MyLootSlot::SetActive(bool value) {
    image->object->SetActive(value);
    if (empty) empty->SetActive(!value);
}

void MyLootSlot::Click() { Log::Info(_id); }

}  // namespace hb
