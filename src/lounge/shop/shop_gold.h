#pragma once

#include "lounge/shop/shop.h"

namespace hb {

class RawImage;
class Text;

/// A bundle of gold for gems.
class ShopGold : public Shop {
public:
    Ref<Text> textAmount;
    Ref<Text> textCost;
    Ref<Text> textName;
    Ref<RawImage> imageGold;

    /// Sent without comparing the price with the player's gems: the web API decides.
    void Buy();

    void Describe(Bindings& bind) override;
};

}  // namespace hb
