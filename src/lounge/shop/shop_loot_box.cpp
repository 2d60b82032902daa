#include "lounge/shop/shop_loot_box.h"

#include "lounge/chests/page_loot_box.h"

#include "core/data/data.h"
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
    static constexpr std::pair<std::string_view, uint8_t> kKinds[] = {
        {"Bronze", 1},   {"Silver", 2},     {"Gold", 4},       {"Platinum", 8},
        {"Rhodium", 16}, {"Uptainium", 32}, {"Zentanium", 64},
    };
    for (const auto& [name, kind] : kKinds) {
        if (image == name) return kind;
    }
    return 0;
}

void ShopLootBox::Buy() {
    if (Data::user.gems < static_cast<uint32_t>(std::max(cost, 0))) {
        if (PageShop::Instance) PageShop::Instance->GotoGems();
        return;
    }
    if (buyInProcess) return;
    buyInProcess = true;
    // The chest page posts "/shopLootBox" and plays the opening.
    if (PageLootBox::Instance) PageLootBox::Instance->BuyLootBox(id, 0);
}

}  // namespace hb
