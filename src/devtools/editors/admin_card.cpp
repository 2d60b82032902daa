/*
 * Handles the press on a card tile: it drops the unsaved rarity of the tile selected before, makes
 * this one the selection shared through ToolCard, and for a skin card brings its palette and tank
 * into the other editors.
 */
#include "devtools/editors/admin_card.h"

#include "core/tables/tables.h"
#include "devtools/admin/admin_tables.h"
#include "devtools/editors/admin_tank_selector.h"
#include "devtools/editors/tool_card.h"
#include "devtools/editors/tool_palette.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace hb {

void AdminCard::Describe(Bindings& bind) {
    HB_FIELDS(bind, image, imageTank, imageFrame, imageStars, textGold, textName, textType);
    HB_ACTIONS(bind, Click);
}

void AdminCard::Click() {
    const Ref<ToolCard> editor = ToolCard::Instance;
    if (!editor) return;
    editor->buttonSave->object->SetActive(false);
    if (const Ref<AdminCard> previous = ToolCard::selectedAdminCard) {
        // Undoes a rarity change that was not saved.
        if (const DataCard* row = FindRow(AdminCardIO::data, &DataCard::_id, previous->card._id)) previous->card = *row;
        editor->SetCardVisual(*previous);
    }
    // Read after the restore above, so pressing the selected tile again lights the rarity from the
    // table.
    editor->SetButton(card.type);
    ToolCard::selectedAdminCard = this;
    if (!HasAny(card.type, TypeCard::Skin)) return;
    if (ToolPalette::Instance) ToolPalette::Instance->SelectPalette(skin.palette_id);
    // Set before Pushed, which picks the tank's default palette when it finds 0 here.
    AdminTankSelector::palette_id = skin.palette_id;
    if (AdminTankSelector::Instance) AdminTankSelector::Instance->Pushed(skin);
}

}  // namespace hb
