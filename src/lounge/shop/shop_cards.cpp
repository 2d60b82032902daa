/*
 * Builds the daily shelf from the card ids in the game record, ability cards first and then skins.
 * Refresh destroys the old offers and makes each one again, reading what was bought today from the
 * player's card record at the same index. The two lists are both numbered from 0, so an index has
 * a meaning only together with the card's type.
 */
#include "lounge/shop/shop_cards.h"

#include "core/data/data.h"
#include "core/tables/tables.h"
#include "lounge/shop/shop_card.h"
#include "platform/scene/bindings.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

// The first matching flag wins, and a type with none of the three takes frame 0.
size_t FrameIndexOf(TypeCard type) {
    if (HasAny(type, TypeCard::Rare)) return 1;
    if (HasAny(type, TypeCard::Epic)) return 2;
    if (HasAny(type, TypeCard::Legendary)) return 3;
    return 0;
}

// Tests the flags in the same order as FrameIndexOf, so price and frame agree: a rare card costs
// 500 and has frame 1.
int32_t SkinPriceOf(TypeCard type) {
    if (HasAny(type, TypeCard::Rare)) return 500;
    if (HasAny(type, TypeCard::Epic)) return 1000;
    if (HasAny(type, TypeCard::Legendary)) return 2000;
    return 250;
}

}  // namespace

void ShopCards::Describe(Bindings& bind) { HB_FIELDS(bind, abilityGold, shopCard, textureCards); }

void ShopCards::OnCreate() {
    Instance = this;
    Refresh(false);
}

void ShopCards::Clear() { object->DestroyChildren(); }

void ShopCards::Refresh(bool /*bypass*/) {
    Clear();
    // Counted wide: a day may offer more cards than a byte counts.
    for (size_t i = 0; i < Data::game.cardInShop.size(); ++i) ShopCardInstantiate(Data::game.cardInShop[i], i);
    for (size_t i = 0; i < Data::game.skinInShop.size(); ++i) ShopCardInstantiate(Data::game.skinInShop[i], i);
}

void ShopCards::ShopCardInstantiate(uint16_t card_id, size_t index) {
    const DataCard card = RowById(CardIO::data, card_id);
    // Made inactive so that the index is in place before the offer is switched on.
    const Ref<ShopCard> offer = shopCard.InstantiateInactive(object.Get())->GetComponent<ShopCard>();
    offer->index = index;
    offer->object->SetActive(true);
    const DataMyCard& mine = MyCardIO::data;

    if (HasAny(card.type, TypeCard::Skin)) {
        // The player's list may be shorter than the day's offers, so a missing position counts as
        // not bought. A bought skin returns here, before its price, portrait and card are set.
        if (index < mine.skinInShop.size() && mine.skinInShop[index]) return offer->CardAbilityEndOfStack();
        const DataSkin skin = RowById(SkinIO::data, card.link_id);
        const DataTank tank = RowById(TankIO::data, skin.tank_id);
        offer->owned->SetActive(FindRow(mine.cards, &DataMyCards::id, card.id) != nullptr);
        offer->goldCost = SkinPriceOf(card.type);
        offer->ShowSkin(skin);
        offer->textType->text = "SKIN";
        offer->textName->text = tank.name;
        offer->imageTank->object->SetActive(true);
    } else if (HasAny(card.type, TypeCard::Ability)) {
        const int32_t bought = index < mine.cardInShop.size() ? mine.cardInShop[index] : 0;
        // Tested before the price lookup, which keeps the state inside the ladder. With the
        // default prices, 3 copies bought make the next one cost 50, and 28 close the offer.
        if (bought >= static_cast<int32_t>(abilityGold.size())) return offer->CardAbilityEndOfStack();
        if (bought > 0) offer->state = bought;
        const DataAbility ability = RowById(AbilityIO::data, card.link_id);
        // An ability row with id 0 is not used for the picture; the card's own image stands in.
        offer->image->texture = Texture::Load("Textures/Cards/" + (ability.id != 0 ? ability.image : card.image));
        offer->textType->text = "ABILITY";
        offer->textName->text = card.name;
        offer->goldCost = abilityGold.empty() ? 0 : abilityGold[offer->state];
        offer->image->object->SetActive(true);
    }
    const size_t frame = FrameIndexOf(card.type);
    // When the list has no frame for this rarity, the template's own frame stays.
    if (frame < textureCards.size()) offer->imageFrame->texture = textureCards[frame];
    offer->card = card;
    offer->textGold->text = ToText(offer->goldCost);
}

}  // namespace hb
