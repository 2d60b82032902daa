/*
 * Runs one card offer: the click, the price step, the sold-out face and the skin portrait. Click
 * hands the offer to PageShop, which calls back Advance or CardAbilityEndOfStack once the server
 * has answered. ShowSkin notes the skin it waits for, the box's picture signal clears that note,
 * and OnEnable asks again while it is set.
 */
#include "lounge/shop/shop_card.h"

#include "core/data/data.h"
#include "core/shell/page_message_box.h"
#include "lounge/portraits/portrait_framing.h"
#include "lounge/portraits/render_boxes.h"
#include "lounge/shop/page_shop.h"
#include "lounge/shop/shop_cards.h"
#include "platform/scene/bindings.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace hb {

void ShopCard::Describe(Bindings& bind) {
    HB_FIELDS(bind, image, imageTank, imageFrame, textGold, textName, textType, owned);
    HB_ACTIONS(bind, Click);
}

void ShopCard::Click() {
    // A negative cost is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned price.
    if (Data::user.gold >= static_cast<uint32_t>(std::max(goldCost, 0))) {
        if (PageShop::Instance) PageShop::Instance->BuyCardWithGold(this);
        return;
    }
    std::string message = "Shop is not yet unlocked";
    if (HasAny(Data::user.bit, BitAccount::OpenShop)) {
        if (PageShop::Instance) PageShop::Instance->GotoGold();
        message = "You can buy gold from gems";
    }
    if (PageMessageBox::Instance) {
        PageMessageBox::Instance->Show({.title = "Not enough Gold!", .message = message, .buttonActive = {0}});
    }
}

void ShopCard::Advance() {
    ++state;
    // Both branches give a temporary, so this is a copy of the ladder that the reference keeps
    // alive.
    const std::vector<int32_t>& ladder =
        ShopCards::Instance ? ShopCards::Instance->abilityGold : std::vector<int32_t>{};
    // With the default ladder, state 1 costs 15, and state 28, the ladder's size, closes the
    // offer. Without a ShopCards the ladder is empty and the offer closes too.
    if (state < static_cast<int32_t>(ladder.size())) {
        goldCost = ladder[state];
        textGold->text = ToText(goldCost);
    } else {
        CardAbilityEndOfStack();
    }
}

void ShopCard::CardAbilityEndOfStack() {
    if (const Ref<SceneObject> face = object->Find("Card")) face->SetActive(false);
    if (const Ref<SceneObject> timer = object->Find("Timer")) timer->SetActive(true);
    if (const Ref<Button> button = object->GetComponent<Button>()) button->interactable = false;
}

void ShopCard::OnEnable() {
    if (awaitedSkin) ShowSkin(*awaitedSkin);
}

void ShopCard::ShowSkin(const DataSkin& skin) {
    const Ref<Rect> portrait = Rect::Of(imageTank->object);
    // Taken only once, so a second call from OnEnable offsets from the layout's position and not
    // from an already shifted one.
    if (!portraitRest) portraitRest = portrait->AnchoredPosition();
    const float framing = CardPortraitY(skin.tank_id) * portrait->Size().y / kCardPortraitFramedFor;
    portrait->SetAnchoredPosition(*portraitRest + Vec2(0, framing));
    // Noted before a box is asked for, so that when none is given the next OnEnable tries again.
    awaitedSkin = skin;
    const Ref<RenderBox> box = RenderBoxes::Set(skin, BitRenderBox::ShopCardSkin);
    if (!box) return;
    imageTank->texture = box->Picture();
    // The box is recycled after this portrait, and the next one it takes must not show on this offer.
    box->pictured.Add(this, [this](TexturePtr picture) {
        imageTank->texture = std::move(picture);
        awaitedSkin.reset();
    });
}

}  // namespace hb
