#pragma once

#include <cstdint>

#include "core/data/data_catalogue.h"
#include "platform/scene/component.h"

namespace hb {

/// A card picture on its own: name, art and rarity frame, and for a skin card a small model of its tank.
class Card : public Component {
public:
    uint16_t card_id = 101;
    DataCard card;

    void Skin();
    void Ability() {}

    void Describe(Bindings& bind) override;
    void OnCreate() override;
};

}  // namespace hb
