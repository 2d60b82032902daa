/*
 * Runs one tank offer through its shelf card and its close view, which show the same render box
 * picture. `SetOffer` has to come before the first activation, which uses the id to take the
 * portrait and build the ability buttons. `Click` opens the close view and sets the box live,
 * `OnUpdate` lets the drag turn the model, and `Settle` turns it back and stops the drawing. The
 * box can be freed while the offer still refers to it, so the stored ticket is compared before the
 * box is cleared or switched.
 */
#include "lounge/shop/shop_tank.h"

#include "core/data/data.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/tables/tables.h"
#include "game/game_x.h"
#include "lounge/audio/audio_2d.h"
#include "lounge/portraits/render_boxes.h"
#include "lounge/shop/page_shop.h"
#include "lounge/tanks/data_ability_id.h"
#include "platform/scene/bindings.h"
#include "platform/scene/frame_loop.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace hb {
namespace {

constexpr Vec3 kZoomClosePosition{0, 270, 0};
constexpr float kZoomCloseSeconds = 0.2F;
constexpr float kTurnBackSeconds = 0.5F;

/// How far above the foot of its frame the portrait stands; the box fits each model to the picture by its bounds.
float PortraitNudge(uint8_t tankId) {
    switch (tankId) {
        case 1: return 40;
        case 2: return 27;
        case 3: return 39;
        case 4: return 23;
        case 5: return 46;
        case 6: return 24;
        case 7: return 22;
        case 8: return 41;
        default: return 44;
    }
}

}  // namespace

void ShopTank::Describe(Bindings& bind) {
    HB_FIELDS(bind, textTitle, textCost, textComingSoon, imageButtonBuy, imageTank, textAbilityDesc, zoomed, zoomedTank,
              zoomedTitle, zoomedCost, zoomedComingSoon, zoomedButtonBuy, button, canvasGroup, rectTransform,
              abilityButton);
    HB_ACTIONS(bind, Click, Buy, Close);
}

// The button's transition doubles as the zoom flag: `Click` sets it to none and `Settle` puts it
// back to animation, so other code must not change it.
bool ShopTank::IsZoomed() const { return button && button->transition == Transition::None; }

void ShopTank::SetOffer(const DataTank& dataTank) {
    id = dataTank.id;
    cost = dataTank.gold;
    // A coming-soon tank shows its note in place of the buy button, in both views.
    const bool comingSoon = HasAny(dataTank.bit, BitTank::ComingSoon);
    for (const Ref<Text>& title : {textTitle, zoomedTitle}) title->text = dataTank.name;
    for (const Ref<Text>& price : {textCost, zoomedCost}) price->text = ToText(dataTank.gold);
    for (const Ref<Text>& note : {textComingSoon, zoomedComingSoon}) note->object->SetActive(comingSoon);
    for (const Ref<Image>& buy : {imageButtonBuy, zoomedButtonBuy}) buy->object->SetActive(!comingSoon);
    Refresh();
}

void ShopTank::OnCreate() {
    // The price button follows the wallet wherever it changes, also while the shop is out of sight, and the flags
    // that say whether the gem shop is open to make up a shortfall.
    Data::walletChanged.Add(this, &ShopTank::Refresh);
    Data::flagsChanged.Add(this, &ShopTank::Refresh);
}

void ShopTank::OnEnable() {
    // The first activation takes the portrait itself, so the ticket check below is only for later
    // ones, when the box may have been lost while the offer was hidden.
    if (!init) return FirstActivation();
    if (!box || box->Ticket() != boxTicket) TakePortrait();
}

void ShopTank::FirstActivation() {
    init = true;
    TakePortrait();
    CreateAbilityButtons(id);
}

void ShopTank::TakePortrait() {
    // Two lookups lead to the portrait: the offer's id finds the tank row, and that row's skin id
    // finds the skin.
    const DataSkin skin = RowById(SkinIO::data, RowById(TankIO::data, id).skin_id);
    box = RenderBoxes::Set(skin, BitRenderBox::ShopTankAnimated);
    for (const Ref<RawImage>& portrait : {imageTank, zoomedTank}) {
        Rect::Of(portrait->object)->SetAnchoredPosition({0, PortraitNudge(skin.tank_id)});
        portrait->texture = box ? box->Picture() : nullptr;
    }
    // With no box both pictures are blank, and the next activation tries again because `box` is
    // still null.
    if (!box) return;
    boxTicket = box->Ticket();
    modelTransform = box->modelTransform;
    // Kept as the pose that `Settle` turns the model back to after a drag.
    restRotation = modelTransform->LocalRotation();
}

// The ticket comparison keeps this from clearing a box that no longer belongs to this offer.
void ShopTank::OnDestroy() {
    // A live portrait holds its box until the offer goes.
    if (box && box->Ticket() == boxTicket) box->Clear();
}

void ShopTank::CreateAbilityButtons(uint8_t tank_id) {
    const Ref<SceneObject> actions = zoomed->Find("TankActions");
    if (!actions) return;
    for (const uint8_t abilityId : GameX::AbilityHackForTankId(RowById(TankIO::data, tank_id))) {
        const DataAbility ability = RowById(AbilityIO::data, abilityId);
        // Shot, homing and speed abilities get no button in the close view.
        if (HasAny(ability.type, TypeAbility::Shot | TypeAbility::Homing | TypeAbility::Speed)) continue;
        const Ref<SceneObject> made = abilityButton.InstantiateInactive(actions.Get());
        if (const Ref<SceneObject> text = made->Find("Text")) text->GetComponent<Text>()->text = ability.name;
        if (const Ref<SceneObject> icon = made->Find("Icon")) {
            icon->GetComponent<Image>()->LoadSprite("Textures/Ability/" + ability.image);
        }
        const Ref<DataAbilityID> description = made->GetComponent<DataAbilityID>();
        description->dataAbility = ability;
        description->textLinked = textAbilityDesc;
        made->SetActive(true);
    }
}

void ShopTank::Refresh() {
    Color tint = kAffordable;
    // Gold equal to the price is enough. At a cost of 500, 500 gold gives the affordable tint,
    // while 499 gives the gem shop tint if that shop is open and the locked tint if not.
    if (Data::user.gold < cost) tint = HasAny(Data::user.bit, BitAccount::OpenShop) ? kGoToGems : kLocked;
    imageButtonBuy->color = zoomedButtonBuy->color = tint;
}

void ShopTank::Click() {
    Refresh();
    CanvasLounge::h.elementHalfSizeY = rectTransform->SizeDelta().y * 0.5F;
    CanvasLounge::h.canvasGroup = canvasGroup;
    // A press while something is zoomed, or while a swipe is under way, counts as going back and
    // opens nothing.
    if (CanvasLounge::h.zoomedObject || CanvasManager::swipeDirection != SwipeDirection::Idle) {
        Audio2D::PlayOneShot(Audio2D::kBack);
        Close();
        return;
    }
    if (!CanvasLounge::Instance) return;
    button->transition = Transition::None;
    CanvasLounge::Instance->ZoomOpen(object);
    CanvasLounge::Untouched();
    Audio2D::PlayOneShot(Audio2D::kPick);
    turn.Reset();
    // A turn back still running from the last close would pull the model against the new drag. The
    // exchange also zeroes the id, so it is not cancelled twice.
    Tween::Cancel(std::exchange(turnBackTween, 0));
    if (box && box->Ticket() == boxTicket) box->SetLive(true);
}

void ShopTank::Close() {
    if (CanvasLounge::Instance) CanvasLounge::Instance->ZoomClose(kZoomClosePosition, kZoomCloseSeconds);
    Settle();
}

void ShopTank::Settle() {
    // This comes before the early return, so the offer stops counting as zoomed even when its box
    // is gone.
    button->transition = Transition::Animation;
    const bool ours = box && box->Ticket() == boxTicket;
    if (!modelTransform || !ours) return;
    // The shelf shows the same picture as the close view, so the box keeps drawing until the tank faces front again,
    // and its last picture is of the tank at rest, not at the angle that the drag left it.
    Tween::Cancel(std::exchange(turnBackTween, 0));
    turnBackTween = Tween::RotateLocal(modelTransform, restRotation, kTurnBackSeconds)
                        .OnComplete(this,
                                    [this, ticket = boxTicket] {
                                        turnBackTween = 0;
                                        // Half a second has passed by now: the offer may be zoomed
                                        // again, and must then stay live, or the box may have a
                                        // newer ticket and is not this offer's to stop.
                                        if (IsZoomed() || !box || box->Ticket() != ticket) return;
                                        box->SetLive(false);
                                        box->thisCamera->Render();
                                    })
                        .Id();
}

void ShopTank::Buy() {
    Audio2D::PlayOneShot(Audio2D::kConfirm);
    // The wallet is tested again on the press. Enough gold sends the purchase and closes the view;
    // too little leads to the gems only if that shop is open, and otherwise just the sound plays.
    if (Data::user.gold >= cost) {
        if (PageShop::Instance) PageShop::Instance->BuyTankWithGold(id);
        Close();
    } else if (HasAny(Data::user.bit, BitAccount::OpenShop)) {
        if (PageShop::Instance) PageShop::Instance->GotoGems();
    }
}

void ShopTank::OnUpdate() {
    if (!IsZoomed()) return;
    // The lounge may have ended the zoom without going through `Close`. `Settle` resets the
    // transition, so this happens once and later frames stop at the check above.
    if (CanvasLounge::h.zoomedObject != object) return Settle();
    if (modelTransform) turn.Follow(Input::Touches(), *modelTransform, Time::Delta());
}

void ShopTank::OnDisable() {
    // A disabled offer can't count on `OnUpdate` to notice the end of the zoom, so it settles
    // here.
    if (IsZoomed()) Settle();
}

}  // namespace hb
