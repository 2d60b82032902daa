#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

namespace hb {

class Rect;
class ShopCard;

/// The shop, lounge page 4: its shelves, the sections a new account does not see yet, and the purchases paid with
/// gold.
class PageShop : public Component {
public:
    static inline Ref<PageShop> Instance;

    /// Hidden while the account lacks `OpenShopSemi`.
    std::vector<Ref<SceneObject>> hideForNewUserSemi;
    /// Hidden while the account lacks `OpenShop`.
    std::vector<Ref<SceneObject>> hideForNewUser;
    /// The scrolled content.
    Ref<Rect> shopScrollRect;
    Ref<Rect> shopHeaderGold;
    Ref<Rect> shopHeaderGems;

    /// Shows or hides each section by the account's flags.
    void Refresh();
    void GotoGold();
    void GotoGems();
    /// Only when the player has the gold.
    Task<> BuyTankWithGold(uint8_t id);
    Task<> BuyCardWithGold(Ref<ShopCard> shopCard);

    void Describe(Bindings& bind) override;
    void OnCreate() override;

private:
    void ScrollTo(Ref<Rect> header);
    void TankBought(uint8_t id);
};

}  // namespace hb
