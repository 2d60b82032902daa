/*
 * Adds up an item's count for its badge and, on a click, opens the lounge page with the item's id.
 */
#include "lounge/menus/mainmenu.h"

#include "core/shell/canvas_lounge.h"
#include "platform/scene/bindings.h"
#include "platform/text/text.h"
#include "platform/ui/text.h"

namespace hb {

void Id::Describe(Bindings& bind) { HB_FIELDS(bind, id); }

void Mainmenu::Describe(Bindings& bind) {
    Id::Describe(bind);
    HB_FIELDS(bind, bagdet, textBadget);
    HB_ACTIONS(bind, Click);
}

void Mainmenu::Set(uint16_t value) {
    _amount += value;
    textBadget->text = ToText(_amount);
    // Tests the value added, not the total: Set(3) then Set(0) hides the badge while the count
    // stays 3.
    bagdet->SetActive(value != 0);
}

void Mainmenu::Click() {
    if (CanvasLounge::Instance) CanvasLounge::Instance->GoToPage(id);
}

}  // namespace hb
