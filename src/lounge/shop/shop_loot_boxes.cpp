/*
 * Adds one chest offer to the shelf for each shop row whose type contains "loot", and fills it
 * before it is switched on.
 */
#include "lounge/shop/shop_loot_boxes.h"

#include "core/tables/tables.h"
#include "lounge/shop/shop_loot_box.h"
#include "platform/scene/bindings.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {

void ShopLootBoxes::Describe(Bindings& bind) { HB_FIELDS(bind, shopLootBox); }

void ShopLootBoxes::OnCreate() {
    for (const DataShop& row : ShopIO::data) {
        // This is a substring test, unlike the exact match on the gem and gold shelves, so longer
        // type names that contain "loot" also pass.
        if (row.type.find("loot") == std::string::npos) continue;
        const Ref<ShopLootBox> offer = shopLootBox.InstantiateInactive(object.Get())->GetComponent<ShopLootBox>();
        offer->id = row.id;
        offer->type = ShopLootBox::TypeOf(row.image);
        offer->cost = row.gems;
        offer->textTitle->text = row.name;
        offer->textCost->text = ToText(row.gems);
        offer->imageLootbox->texture = Texture::Load("Textures/Shop/" + row.image);
        offer->object->SetActive(true);
    }
}

}  // namespace hb
