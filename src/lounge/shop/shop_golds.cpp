/*
 * Builds the shelf once, on creation: old children go first, then every shop row of type "gold"
 * becomes an offer that carries its own copy of the row.
 */
#include "lounge/shop/shop_golds.h"

#include "core/tables/tables.h"
#include "lounge/shop/shop_gold.h"
#include "platform/io/log.h"
#include "platform/scene/bindings.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {

void ShopGolds::Describe(Bindings& bind) { HB_FIELDS(bind, shopGold); }

void ShopGolds::OnCreate() {
    object->DestroyChildren();
    if (!ShopIO::IsLoaded()) {
        Log::Warning("ShopGolds - ShopIO.data is null");
        return;
    }
    for (const DataShop& row : ShopIO::data) {
        if (row.type == "gold") ShopGoldInstantiate(row);
    }
}

void ShopGolds::ShopGoldInstantiate(const DataShop& dataShop) {
    // The offer is made inactive and switched on last, so its row, texts and picture are already
    // in place when it first becomes active.
    const Ref<ShopGold> bundle = shopGold.InstantiateInactive(object.Get())->GetComponent<ShopGold>();
    bundle->dataShop = dataShop;
    bundle->textName->text = dataShop.name;
    bundle->textAmount->text = ToText(dataShop.amount);
    bundle->textCost->text = ToText(dataShop.gems);
    bundle->imageGold->texture = Texture::Load("Textures/Shop/" + dataShop.image);
    bundle->object->SetActive(true);
}

}  // namespace hb
