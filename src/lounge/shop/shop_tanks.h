#pragma once

#include "core/data/data_catalogue.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace hb {

/// The shelf of tanks for sale, built from the tank table when the shop is made.
class ShopTanks : public Component {
public:
    Ref<SceneObject> headerTanks;
    /// Carries a `ShopTank`.
    Template shopTank;

    void ShopTankInstantiate(const DataTank& dataTank);

    void Describe(Bindings& bind) override;
    void OnCreate() override;
};

}  // namespace hb
