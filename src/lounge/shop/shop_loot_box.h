#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace hb {

class RawImage;
class Text;

/// A chest for sale with gems. Buying it plays the chest's opening.
class ShopLootBox : public Component {
public:
    /// The shop row.
    uint16_t id = 0;
    /// The chest kind, from the row's picture.
    uint8_t type = 0;
    int32_t cost = 0;
    Ref<Text> textTitle;
    Ref<Text> textCost;
    Ref<RawImage> imageLootbox;
    /// A purchase of this offer is under way; cleared when the shop is hidden.
    bool buyInProcess = false;

    /// The chest kind of a picture name; 0 for none of the seven.
    static uint8_t TypeOf(const std::string& image);

    void Buy();

    void Describe(Bindings& bind) override;
    void OnDisable() override { buyInProcess = false; }
};

}  // namespace hb
