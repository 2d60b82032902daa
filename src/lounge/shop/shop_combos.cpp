/*
 * Clears its children on creation and on each Refresh, then writes a log line and adds no offers.
 */
#include "lounge/shop/shop_combos.h"

#include "core/logging/debug.h"

namespace hb {

void ShopCombos::OnCreate() {
    Instance = this;
    Refresh(false);
}

void ShopCombos::Refresh(bool /*bypass*/) {
    object->DestroyChildren();
    ShopComboInstantiate();
}

void ShopCombos::ShopComboInstantiate() { Debug::Log("Something missing"); }

}  // namespace hb
