#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace hb {

/// The daily card shelf: today's ability cards, dearer with each copy bought, and skin cards, once a day each.
class ShopCards : public Component {
public:
    static inline Ref<ShopCards> Instance;

    /// The price of the next copy of an ability card by the copies already bought today.
    std::vector<int32_t> abilityGold{10,   15,   30,   50,   70,    100,   150,   200,  300,  350,
                                     500,  600,  750,  950,  1200,  1450,  1800,  2100, 2500, 3000,
                                     3500, 4750, 6000, 7500, 10000, 13000, 17000, 21000};
    /// Carries a `ShopCard`.
    Template shopCard;
    /// Frames by rarity: common and uncommon, rare, epic, legendary.
    std::vector<TexturePtr> textureCards;

    /// Rebuilds the shelf from the game record; the argument has no effect.
    void Refresh(bool bypass);
    void Clear();
    void ShopCardInstantiate(uint16_t card_id, size_t index);

    void Describe(Bindings& bind) override;
    void OnCreate() override;
};

}  // namespace hb
