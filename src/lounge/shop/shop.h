#pragma once

#include "core/data/data_catalogue.h"
#include "platform/scene/component.h"

namespace hb {

/// An offer of the shop table that is paid with gems; the base of the gold bundles.
class Shop : public Component {
public:
    DataShop dataShop;

    Task<> BuyItem();
};

}  // namespace hb
