#pragma once

#include <cstdint>
#include <optional>

#include "core/data/data_catalogue.h"
#include "platform/scene/component.h"

namespace hb {

class RawImage;
class RenderBox;
class Text;

/// One offer of the daily card shelf.
class ShopCard : public Component {
public:
    Ref<RawImage> image;
    Ref<RawImage> imageTank;
    Ref<RawImage> imageFrame;
    Ref<Text> textGold;
    Ref<Text> textName;
    Ref<Text> textType;
    /// Shown when the player owns the skin card already.
    Ref<SceneObject> owned;
    DataCard card;
    /// Copies of an ability card bought today: the step of the price ladder.
    int32_t state = 0;
    int32_t goldCost = 0;
    /// The offer's position in the game record's list, where the day's purchases are kept too.
    size_t index = 0;

    /// Buys, or says why not.
    void Click();
    /// After an ability card was bought: the next step of the ladder, or sold out at its end.
    void Advance();
    /// The sold-out face.
    void CardAbilityEndOfStack();
    /// The skin's portrait, kept as a copy of its own.
    void ShowSkin(const DataSkin& skin);

    void Describe(Bindings& bind) override;
    void OnEnable() override;

private:
    /// The skin of a skin offer whose portrait has not arrived yet: the lounge frees every box when it is shown,
    /// which may come after the shelf was built.
    std::optional<DataSkin> awaitedSkin;
    /// Where the card's layout puts the portrait; each tank's framing lifts or lowers it from there.
    std::optional<Vec2> portraitRest;
};

}  // namespace hb
