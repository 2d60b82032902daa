/*
 * Answers the press on one gold offer: the confirm sound plays first, then the inherited `BuyItem`
 * takes over the purchase.
 */
#include "lounge/shop/shop_gold.h"

#include "lounge/audio/audio_2d.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {

void ShopGold::Describe(Bindings& bind) {
    HB_FIELDS(bind, textAmount, textCost, textName, imageGold);
    HB_ACTIONS(bind, Buy);
}

void ShopGold::Buy() {
    Audio2D::PlayOneShot(Audio2D::kConfirm);
    BuyItem();
}

}  // namespace hb
