/*
 * Fills the shelf once, on creation, with a display card for each shop row whose type is exactly
 * "gems"; the cards get a name, an amount and a picture, but no price.
 */
#include "lounge/shop/shop_gems.h"

#include "core/logging/debug.h"
#include "core/tables/tables.h"
#include "platform/scene/bindings.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {

void ShopGems::Describe(Bindings& bind) { HB_FIELDS(bind, shopGem); }

void ShopGems::OnCreate() {
    // Clearing comes before the table check, so without a loaded table the shelf ends up empty
    // instead of showing the children it was laid out with.
    object->DestroyChildren();
    if (!ShopIO::IsLoaded()) {
        Debug::LogWarning("ShopGems - ShopIO.data is null");
        return;
    }
    for (const DataShop& row : ShopIO::data) {
        if (row.type == "gems") ShopGemsInstantiate(row);
    }
}

void ShopGems::ShopGemsInstantiate(const DataShop& dataShop) {
    const Ref<SceneObject> card = shopGem.Instantiate(object.Get());
    card->Find("TextName")->GetComponent<Text>()->text = dataShop.name;
    card->Find("TextAmount")->GetComponent<Text>()->text = ToText(dataShop.amount);
    card->Find("Image")->GetComponent<RawImage>()->texture = Texture::Load("Textures/Shop/" + dataShop.image);
}

}  // namespace hb
