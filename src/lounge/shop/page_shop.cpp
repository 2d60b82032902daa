/*
 * Shows or hides the shop's sections by the account's flags and scrolls the content to the gold or
 * gems header. OnCreate publishes the instance, subscribes Refresh to flag changes and then runs
 * it once, so the sections are right before a change is raised. GotoGold and GotoGems share
 * ScrollTo, which turns the lounge camera even when there is no header to scroll to.
 */
#include "lounge/shop/page_shop.h"

#include "core/data/data.h"
#include "core/shell/canvas_lounge.h"
#include "platform/scene/bindings.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect.h"

namespace hb {
namespace {

constexpr float kScrollSeconds = 0.5F;

}  // namespace

void PageShop::Describe(Bindings& bind) {
    HB_FIELDS(bind, hideForNewUserSemi, hideForNewUser, shopScrollRect, shopHeaderGold, shopHeaderGems);
    HB_ACTIONS(bind, GotoGold, GotoGems);
}

void PageShop::OnCreate() {
    Instance = this;
    Data::flagsChanged.Add(this, &PageShop::Refresh);
    Refresh();
}

void PageShop::Refresh() {
    // A match's rank may open a section while the shop stands, so it shows as well as hides.
    const bool semi = HasAny(Data::user.bit, BitAccount::OpenShopSemi);
    const bool open = HasAny(Data::user.bit, BitAccount::OpenShop);
    for (const Ref<SceneObject>& section : hideForNewUserSemi) {
        if (section) section->SetActive(semi);
    }
    for (const Ref<SceneObject>& section : hideForNewUser) {
        if (section) section->SetActive(open);
    }
}

void PageShop::GotoGold() { ScrollTo(shopHeaderGold); }
void PageShop::GotoGems() { ScrollTo(shopHeaderGems); }

void PageShop::ScrollTo(Ref<Rect> header) {
    if (CanvasLounge::Instance) CanvasLounge::Instance->RotateCameraAngleByIndex(CanvasLounge::kShopPage, false, false);
    if (!header || !shopScrollRect) return;
    // The header is measured in the content's own space, so the target does not depend on how far
    // the content is scrolled already. With y at -300 and a height of 80, the content goes to 220.
    const float y = shopScrollRect->object->InverseTransformPoint(header->object->Position()).y;
    const float h = header->SizeDelta().y;
    Tween::AnchoredPosition(shopScrollRect, {0, -(y + h)}, kScrollSeconds);
}

}  // namespace hb
