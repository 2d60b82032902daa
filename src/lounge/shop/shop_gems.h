#pragma once

#include "core/data/data_catalogue.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace hb {

/// The shelf of gem bundles. They are bought with money, which this game does not take, so they only show.
class ShopGems : public Component {
public:
    /// Has the children "TextName", "TextAmount" and "Image".
    Template shopGem;

    void ShopGemsInstantiate(const DataShop& dataShop);

    void Describe(Bindings& bind) override;
    void OnCreate() override;
};

}  // namespace hb
