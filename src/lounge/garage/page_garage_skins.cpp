/*
 * Fills the garage's list with one tile for each skin card to be shown for a tank. Enabling the
 * list rebuilds it for the tank of the current lounge skin, and Refresh can be called with another
 * tank's id. Refresh narrows the skin rows to the tank, matches cards to them through link_id, and
 * leaves the building of each tile to Skin.
 */
#include "lounge/garage/page_garage_skins.h"

#include "core/data/data.h"
#include "core/tables/tables.h"
#include "lounge/garage/page_garage_skin.h"
#include "platform/render/texture.h"
#include "platform/scene/bindings.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/appearance/appearance.h"

namespace hb {
namespace {

// The tests run in order and the first match wins; a type with none of the three flags gets the
// green frame.
std::string FrameOf(TypeCard type) {
    if (HasAny(type, TypeCard::Rare)) return "Textures/Cards/SkinThumbBlue";
    if (HasAny(type, TypeCard::Epic)) return "Textures/Cards/SkinThumbPurple";
    if (HasAny(type, TypeCard::Legendary)) return "Textures/Cards/SkinThumbOrange";
    return "Textures/Cards/SkinThumbGreen";
}

}  // namespace

void PageGarageSkins::Describe(Bindings& bind) { HB_FIELDS(bind, pageGarageSkin); }

void PageGarageSkins::OnCreate() { Instance = this; }

void PageGarageSkins::OnEnable() { Refresh(Appearance::mySkin.tank_id); }

void PageGarageSkins::Refresh(uint8_t tank_id) {
    if (!object) return;
    skinList.clear();
    cardList.clear();
    object->DestroyChildren();

    for (const DataSkin& skin : SkinIO::data) {
        if (skin.tank_id == tank_id) skinList.push_back(skin.id);
    }
    for (const DataCard& card : CardIO::data) {
        if (!HasAny(card.type, TypeCard::Skin) || std::ranges::count(skinList, card.link_id) == 0) continue;
        if (HasAny(card.type, TypeCard::Default)) {
            Skin(tank_id, card.id);
        } else {
            // Held back until the owned cards are read. Default cards stay out of this list, so
            // owning one adds no second tile.
            cardList.push_back(card.id);
        }
    }
    // Needs the finished cardList. These tiles follow the order of the player's cards, not the
    // catalogue's.
    for (const DataMyCards& owned : MyCardIO::data.cards) {
        if (HasAny(owned.type, TypeCard::Skin) && std::ranges::count(cardList, owned.id) > 0) Skin(tank_id, owned.id);
    }
}

void PageGarageSkins::Skin(uint8_t /*tank_id*/, uint16_t card_id) {
    const DataCard card = RowById(CardIO::data, card_id);
    const DataSkin skin = RowById(SkinIO::data, card.link_id);
    // The copy starts inactive so that its title, skin and pictures are set before it is switched
    // on.
    const Ref<PageGarageSkin> tile = pageGarageSkin.InstantiateInactive(object.Get())->GetComponent<PageGarageSkin>();
    tile->textTitle->text =
        HasAny(Data::user.bit, BitAccount::Developer) ? "SKIN " + ToText(skin.id) : std::string("SKIN");
    tile->skin = skin;
    tile->ShowPortrait();
    tile->imageFrame->texture = Texture::Load(FrameOf(card.type));
    tile->object->SetActive(true);
}

}  // namespace hb
