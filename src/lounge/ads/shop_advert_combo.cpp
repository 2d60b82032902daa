/*
 * Shows one stage by its position in the list and hides the others; ShownIndex asks the objects
 * themselves, so no current index is stored.
 */
#include "lounge/ads/shop_advert_combo.h"

#include "platform/scene/bindings.h"

namespace hb {

void ShopAdvertCombo::Describe(Bindings& bind) { HB_FIELDS(bind, stages); }

void ShopAdvertCombo::ShowIndex(int index) {
    for (size_t i = 0; i < stages.size(); ++i) stages[i]->SetActive(static_cast<int>(i) == index);
}

int ShopAdvertCombo::ShownIndex() const {
    for (size_t i = 0; i < stages.size(); ++i) {
        // If several stages are active, the lowest index is returned.
        if (stages[i]->IsActive()) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace hb
