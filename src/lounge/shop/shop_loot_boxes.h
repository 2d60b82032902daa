#pragma once

#include "core/data/data_catalogue.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace hb {

/// The shelf of chests for sale, built from the shop table when the shop is made.
class ShopLootBoxes : public Component {
public:
    /// Carries a `ShopLootBox`.
    Template shopLootBox;

    void Describe(Bindings& bind) override;
    void OnCreate() override;
};

}  // namespace hb
