#pragma once

#include <array>
#include <cstdint>

#include "core/data/data_catalogue.h"
#include "platform/scene/component.h"

namespace hb {

class Image;
class RawImage;
class Text;

/// One tile of the card editor, drawn like a shop card.
class AdminCard : public Component {
public:
    /// The ability cost ladder of the daily card shelf; the editor shows the rarity's price instead.
    static constexpr std::array<int32_t, 28> abilityGold = {5,    10,   20,   50,   100,  200,  300,  400,  500,  600,
                                                            700,  800,  900,  1000, 1100, 1200, 1300, 1400, 1500, 1600,
                                                            1700, 1800, 1900, 2000, 2100, 2200, 2300, 2400};

    Ref<Image> image;
    Ref<RawImage> imageTank;
    Ref<Image> imageFrame;
    Ref<Image> imageStars;
    Ref<Text> textGold;
    Ref<Text> textName;
    Ref<Text> textType;
    /// The tile's own copy of the row; rarity changes are made on it.
    DataCard card;
    /// The skin of a skin card; empty for the others.
    DataSkin skin;
    int32_t state = 0;
    int32_t goldCost = 0;

    /// The press action: selects the tile.
    void Click();

    void Describe(Bindings& bind) override;
};

}  // namespace hb
