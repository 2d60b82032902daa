// The two purchases that are paid with gold.
#include "backend/coordinator/game_coordinator.h"
#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/tables/tables.h"
#include "core/web/lounge_reply.h"
#include "core/web/lounge_request.h"
#include "lounge/garage/page_garage_skins.h"
#include "lounge/menus/mainmenu.h"
#include "lounge/shop/card_reply.h"
#include "lounge/shop/page_shop.h"
#include "lounge/shop/shop_card.h"
#include "lounge/shop/shop_cards.h"
#include "lounge/tanks/my_tank_select_menu.h"
#include "lounge/tanks/my_tank_selector.h"
#include "lounge/tanks/page_ability.h"
#include "platform/text/text.h"
#include "platform/ui/text.h"
#include "presentation/appearance/appearance.h"

namespace hb {
namespace {

constexpr std::string_view kBuyTank = "PageShop.BuyTankWithGold()";
constexpr std::string_view kBuyCard = "Shop.BuyCard()";

// Hands the amount to the page's menu entry. A page without an entry, or an entry without a
// Mainmenu, is passed over.
void AddToBadge(int page, uint16_t amount) {
    const auto item = CanvasLounge::mainmenu.find(page);
    if (item == CanvasLounge::mainmenu.end() || !item->second) return;
    if (const Ref<Mainmenu> menu = item->second->GetComponent<Mainmenu>()) menu->Set(amount);
}

/// Grows the list as needed, so that the day's purchases stay at their offers' positions.
int32_t& At(std::vector<int32_t>& list, size_t index) {
    // Asked for index 3 in a list of one, it grows to four, the new places holding 0. The
    // reference it gives holds only until the list grows again.
    if (list.size() <= index) list.resize(index + 1);
    return list[index];
}

// Keeps one row for each card id: a card owned twice and bought once more ends at a count of 3,
// while a new card is added as the reply gave it.
void RecordOwnedCard(const DataMyCards& bought) {
    DataMyCards* owned = FindRow(MyCardIO::data.cards, &DataMyCards::id, bought.id);
    if (owned == nullptr) {
        MyCardIO::data.cards.push_back(bought);
    } else {
        owned->count += bought.count;
    }
}

}  // namespace

// TankBought runs only after the reply was read and merged into the user record; a missing text,
// an unreadable reply or a failed merge ends the purchase before it. The id is held by value, so
// it is still good after the wait.
Task<> PageShop::BuyTankWithGold(uint8_t id) {
    const auto text = co_await PostLounge({.path = "/tankBuy",
                                           .form = HttpForm().Add("tank_id", id),
                                           .errorSuffix = " PageShop.BuyTankWithGold()",
                                           .giveUpText = "Error: PageShop.BuyTankWithGold() - too many attempts"});
    if (!text) co_return;
    const auto reply = ReadLoungeReply(*text, kBuyTank);
    if (!reply || !MergeUserReply(*reply, kBuyTank)) co_return;
    TankBought(id);
}

// Runs after the wait for the server, when the shop page may be gone. The shelf lookup is the only
// step that needs this object, hence its IsAlive test; the rest works on shared records and on
// instances that are tested first.
void PageShop::TankBought(uint8_t id) {
    // The tank shelf names each offer after its tank.
    const Ref<SceneObject> shelf = IsAlive() ? object->FindDescendant("ShopTanks") : nullptr;
    if (const Ref<SceneObject> offer = shelf ? shelf->Find(ToText(id)) : nullptr) offer->Destroy();
    // A tank that has a row already is marked in place, so the list does not get a second row for
    // the same id.
    if (DataMyTank* own = FindRow(MyTankIO::data, &DataMyTank::tank_id, id)) {
        own->purchased = true;
    } else {
        MyTankIO::data.push_back({.tank_id = id, .purchased = true});
    }
    Appearance::GetLoungeTank(id, false);

    // Raised once the user record is merged and the tank is stored, so listeners find both in
    // place.
    Data::walletChanged.Raise();
    if (PageAbility::Instance) PageAbility::Instance->Refresh();
    if (MyTankSelector::Instance) {
        // The tank is added before the lookup below, which reads the selector's entries. An entry
        // that is absent or empty leaves the ability page as Refresh drew it.
        MyTankSelector::Instance->AddTank(id, true);
        // The new lounge tank's statistics show at once, not after the next pick.
        const auto entry = MyTankSelector::Instance->myTankSelectors.find(id);
        if (PageAbility::Instance && entry != MyTankSelector::Instance->myTankSelectors.end() && entry->second) {
            PageAbility::Instance->SetTank(id, entry->second->textLevel->text, entry->second->fillAmount);
        }
    }
    AddToBadge(CanvasLounge::kStartPage, 1);
    CanvasManager::ReleaseSwipe();
    CanvasLounge::Untouched();
    if (GameCoordinator::Instance) GameCoordinator::Instance->UpdateTank();
}

Task<> PageShop::BuyCardWithGold(Ref<ShopCard> shopCard) {
    // Copied before the wait, because the offer may be destroyed by the time the reply comes. The
    // steps after it use this id and test shopCard again.
    const uint16_t cardId = shopCard->card.id;
    const auto text = co_await PostLounge({.path = "/shopCard",
                                           .form = HttpForm().Add("id", cardId),
                                           .errorSuffix = " Shop.BuyCard() ",
                                           .giveUpText = "Shop.BuyCard() - too many attempts"});
    if (!text) co_return;
    const auto reply = ReadLoungeReply(*text, kBuyCard);
    if (!reply) co_return;
    // Nothing is recorded yet at this point, so a reply without cards leaves the gold, the owned
    // cards and the badge as they were.
    if (reply->FindIgnoreCase("cards") == nullptr) {
        LogBadReply(kBuyCard, "the reply names no card");
        co_return;
    }
    const auto bought = ReadReply<CardReply>(*reply, kBuyCard);
    if (!bought) co_return;

    // The offer may have gone with the shelf meanwhile; the purchase still counts for the day.
    const bool isAbility = HasAny(RowById(CardIO::data, cardId).type, TypeCard::Ability);
    if (shopCard) {
        if (isAbility) {
            shopCard->Advance();
            // Advance has moved the state on already, so the record takes the new step. The second
            // copy bought at index 4 stores 2 there, which a rebuilt shelf reads back as the
            // copies bought today.
            At(MyCardIO::data.cardInShop, shopCard->index) = shopCard->state;
        } else {
            shopCard->CardAbilityEndOfStack();
            // A skin sells once a day, so its position is marked as well as its face changed; a
            // rebuilt shelf closes the offer by that mark. The list grows here and not through At,
            // because a std::vector<bool> has no int32_t elements to refer to.
            std::vector<bool>& skins = MyCardIO::data.skinInShop;
            if (skins.size() <= shopCard->index) skins.resize(shopCard->index + 1);
            skins[shopCard->index] = true;
        }
    }
    AddToBadge(isAbility ? CanvasLounge::kAbilityPage : CanvasLounge::kStartPage, 1);

    RecordOwnedCard(bought->cards);
    // Gold is replaced by the balance in the reply, not lowered by the price shown on the card,
    // whereas the card's count above is added to what is owned.
    Data::user.gold = bought->gold;
    MyCardIO::data.gm = bought->gm;

    // Listeners and pages are told last, once the records hold both the card and the new balance,
    // so a redraw shows them together.
    Data::walletChanged.Raise();
    if (PageAbility::Instance) PageAbility::Instance->Refresh();
    if (PageGarageSkins::Instance) PageGarageSkins::Instance->Refresh(Appearance::mySkin.tank_id);
}

}  // namespace hb
