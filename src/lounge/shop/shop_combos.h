#pragma once

#include "platform/scene/component.h"

namespace hb {

/// The shelf for combined offers. None are sold yet, so it stays empty.
class ShopCombos : public Component {
public:
    static inline Ref<ShopCombos> Instance;

    void Refresh(bool bypass);
    void ShopComboInstantiate();

    void OnCreate() override;
};

}  // namespace hb
