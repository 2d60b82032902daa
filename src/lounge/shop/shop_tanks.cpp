#include "lounge/shop/shop_tanks.h"

#include "core/data/data.h"
#include "core/tables/tables.h"
#include "lounge/shop/shop_tank.h"
#include "platform/scene/bindings.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {

void ShopTanks::Describe(Bindings& bind) { HB_FIELDS(bind, headerTanks, shopTank); }

void ShopTanks::OnCreate() {
    const bool developer = HasAny(Data::user.bit, BitAccount::Developer);
    bool any = false;
    for (const DataTank& tank : TankIO::data) {
        const DataMyTank* own = FindRow(MyTankIO::data, &DataMyTank::tank_id, tank.id);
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
    const Ref<ShopTank> offer = made->GetComponent<ShopTank>();
    offer->id = dataTank.id;
    offer->cost = dataTank.gold;
    offer->textTitle->text = dataTank.name;
    offer->textCost->text = ToText(dataTank.gold);
    const bool comingSoon = HasAny(dataTank.bit, BitTank::ComingSoon);
    offer->textComingSoon->object->SetActive(comingSoon);
    offer->imageButtonBuy->object->SetActive(!comingSoon);
    offer->Refresh();
    made->SetActive(true);
}

}  // namespace hb
