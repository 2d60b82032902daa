#pragma once

#include "core/data/data_catalogue.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace hb {

/// The shelf of gold bundles, built from the shop table when the shop is made.
class ShopGolds : public Component {
public:
    /// Carries a `ShopGold`.
    Template shopGold;

    void ShopGoldInstantiate(const DataShop& dataShop);

    void Describe(Bindings& bind) override;
    void OnCreate() override;
};

}  // namespace hb
