/*
 * Draws one picker entry with its badge, and passes a press on to AdminTankSelector with the
 * entry's three ids.
 */
#include "devtools/editors/admin_tank_select_menu.h"

#include "devtools/editors/admin_tank_selector.h"
#include "lounge/portraits/portrait_framing.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace hb {

void AdminTankSelectMenu::Describe(Bindings& bind) {
    HB_FIELDS(bind, imageTank, textCounter);
    HB_ACTIONS(bind, Pushed);
}

// The portrait's height depends on tank_id, so the id must be set before this runs.
void AdminTankSelectMenu::OnStart() {
    Rect::Of(imageTank->object)->SetAnchoredPosition({0, TankMenuPortraitY(tank_id)});
}

void AdminTankSelectMenu::SetCounter(uint8_t value) {
    counter = value;
    if (value != 0) textCounter->text = std::to_string(value);
    // At 0 the whole badge is hidden and the old text stays unseen.
    textCounter->object->Parent()->SetActive(value != 0);
}

void AdminTankSelectMenu::Pushed() {
    if (AdminTankSelector::Instance) AdminTankSelector::Instance->Pushed(tank_id, mesh_id, material_id);
}

}  // namespace hb
