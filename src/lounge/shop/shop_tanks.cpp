/*
 * Offers the tanks that the player has not bought, once, on creation, and hides the shelf with its
 * header when there are none.
 */
#include "lounge/shop/shop_tanks.h"

#include "core/data/data.h"
#include "core/tables/tables.h"
#include "lounge/shop/shop_tank.h"
#include "platform/scene/bindings.h"

namespace hb {

void ShopTanks::Describe(Bindings& bind) { HB_FIELDS(bind, headerTanks, shopTank); }

void ShopTanks::OnCreate() {
    const bool developer = HasAny(Data::user.bit, BitAccount::Developer);
    bool any = false;
    for (const DataTank& tank : TankIO::data) {
        const DataMyTank* own = FindRow(MyTankIO::data, &DataMyTank::tank_id, tank.id);
        // Having a row among the player's tanks is not enough to drop the offer: one that is not
        // marked as purchased stays for sale.
        if (own != nullptr && own->purchased) continue;
        if (HasAny(tank.bit, BitTank::Alpha) && !developer) continue;
        ShopTankInstantiate(tank);
        any = true;
    }
    if (!any) {
        if (headerTanks) headerTanks->SetActive(false);
        object->SetActive(false);
    }
}

void ShopTanks::ShopTankInstantiate(const DataTank& dataTank) {
    const Ref<SceneObject> made = shopTank.InstantiateInactive(object.Get());
    // The tank purchase finds the offer by this name.
    made->name = ToText(dataTank.id);
    // The offer must be set before activation, since the first activation reads its id for the
    // portrait and the abilities.
    made->GetComponent<ShopTank>()->SetOffer(dataTank);
    made->SetActive(true);
}

}  // namespace hb
