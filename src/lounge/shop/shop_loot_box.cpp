/*
 * Checks the price of a chest offer against the player's gems, then either leads to the gem shop
 * or hands the purchase to the chest page.
 */
#include "lounge/shop/shop_loot_box.h"

#include "core/data/data.h"
#include "lounge/chests/chest_kinds.h"
#include "lounge/chests/page_loot_box.h"
#include "lounge/shop/page_shop.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {

void ShopLootBox::Describe(Bindings& bind) {
    HB_FIELDS(bind, textTitle, textCost, imageLootbox);
    HB_ACTIONS(bind, Buy);
}

uint8_t ShopLootBox::TypeOf(const std::string& image) {
    // Kinds are single bits, so doubling visits 1, 2, 4 and so on up to 64, and the next value,
    // 128, ends the loop.
    for (unsigned kind = 1; kind <= 64; kind <<= 1U) {
        if (image == ChestName(static_cast<uint8_t>(kind))) return static_cast<uint8_t>(kind);
    }
    return 0;
}

void ShopLootBox::Buy() {
    // A negative cost counts as 0; cast directly to unsigned, -1 would become a huge price that no
    // wallet reaches.
    if (Data::user.gems < static_cast<uint32_t>(std::max(cost, 0))) {
        if (PageShop::Instance) PageShop::Instance->GotoGems();
        return;
    }
    if (buyInProcess) return;
    buyInProcess = true;
    // The chest page posts "/shopLootBox" and plays the opening.
    if (PageLootBox::Instance) PageLootBox::Instance->BuyLootBox(id, PageLootBox::kPlainChest);
}

}  // namespace hb
