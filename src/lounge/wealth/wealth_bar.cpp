/*
 * Shows gold, gems and the friend count, and leads from them to the shop and social pages. Reload
 * merges the server's reply into Data::user and raises Data::walletChanged, which calls Refresh
 * through the subscription made in OnCreate. The account's OpenShop flag decides both how the gem
 * holder looks and whether the two shop actions do anything.
 */
#include "lounge/wealth/wealth_bar.h"

#include "backend/social/page_social.h"
#include "lounge/shop/page_shop.h"

#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/shell/canvas_hack.h"
#include "core/shell/canvas_lounge.h"
#include "core/web/lounge_reply.h"
#include "core/web/lounge_request.h"
#include "platform/io/records.h"
#include "platform/scene/bindings.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr float kFadeOutSeconds = 0.09F;
constexpr float kLockedGemsAlpha = 0.5F;

bool ShopIsOpen() { return HasAny(Data::user.bit, BitAccount::OpenShop); }

}  // namespace

void WealthBar::Describe(Bindings& bind) {
    HB_FIELDS(bind, textGold, textGems, textFriends, canvasGroup, canvasGroupGemHolder, hackBlackTopBar);
    HB_ACTIONS(bind, GotoGold, GotoGems, GotoSocialFriends);
}

void WealthBar::OnCreate() {
    Instance = this;
    Data::walletChanged.Add(this, &WealthBar::Refresh);
    Data::flagsChanged.Add(this, &WealthBar::ShowShopAccess);
    CanvasHack::WealthBar(Rect::Of(object), hackBlackTopBar);
    object->SetActive(false);
}

void WealthBar::SetActive(bool value) {
    if (!IsAlive()) return;
    canvasGroup->interactable = canvasGroup->blocksRaycasts = value;
    // Brings the gem holder in line with the current flags whenever the bar is shown or hidden.
    ShowShopAccess();
    object->SetActive(value);
}

void WealthBar::ShowShopAccess() { canvasGroupGemHolder->alpha = ShopIsOpen() ? 1 : kLockedGemsAlpha; }

void WealthBar::Refresh() {
    // Without a user the texts keep their last values.
    if (!Data::HasUser()) {
        Debug::LogError("Database.user is NULL");
        return;
    }
    textGold->text = ToText(Data::user.gold);
    textGems->text = ToText(Data::user.gems);
}

Task<> WealthBar::Reload() {
    const auto text = co_await PostLounge({.path = "/wealthbar",
                                           .form = HttpForm().Add("id", "0"),
                                           .errorSuffix = " WealthBar.Reload()",
                                           .giveUpText = "WealthBar.Reload - too many attempts"});
    // The bar may have been destroyed while the request was under way.
    if (!text || !IsAlive()) co_return;
    // A reply with a message still brings the wallet; only the texts stay as they were.
    const std::optional<Json> json = ParseLoungeReply(*text, "WealthBar.Reload()");
    if (!json || !MergeUserReply(*json, "WealthBar.Reload()")) co_return;
    if (Data::user.msg.empty()) {
        // Raising the event instead of calling Refresh lets other listeners follow the new wallet
        // too.
        Data::walletChanged.Raise();
    } else {
        Debug::Log(Data::user.msg);
    }
    // Cleared once handled, so that this message is not taken for part of a later reply.
    Data::user.msg.clear();
}

void WealthBar::SetFriends(uint8_t value) {
    // The count is not stored: a call made while there is no bar has no effect later.
    if (Instance && Instance->textFriends) Instance->textFriends->text = ToText(value);
}

void WealthBar::Fade(bool value, float time) {
    canvasGroup->interactable = canvasGroup->blocksRaycasts = value;
    // Only alpha and input change here; unlike SetActive, a fade-out leaves the object active.
    Tween::Alpha(canvasGroup, value ? 1 : 0, value ? time : kFadeOutSeconds);
}

void WealthBar::GotoGold() {
    if (ShopIsOpen() && PageShop::Instance) PageShop::Instance->GotoGold();
}

void WealthBar::GotoGems() {
    if (ShopIsOpen() && PageShop::Instance) PageShop::Instance->GotoGems();
}

void WealthBar::GotoSocialFriends() {
    // The two steps are independent: the camera still turns when the social page does not exist.
    if (PageSocial::Instance && PageSocial::Instance->pageSocialTabs) PageSocial::Instance->SelectTab(0);
    if (CanvasLounge::Instance)
        CanvasLounge::Instance->RotateCameraAngleByIndex(CanvasLounge::kSocialPage, false, false);
}

}  // namespace hb
