#include "lounge/subpages/page_bounty.h"

#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "lounge/chests/page_loot_box.h"
#include "lounge/tanks/my_tank_selector.h"
#include "platform/scene/bindings.h"
#include "platform/ui/canvas.h"

namespace hb {
namespace {

constexpr float kCarouselFadeSeconds = 0.17F;

}  // namespace

void PageBounty::Describe(Bindings& bind) {
    HB_FIELDS(bind, pageMyLoot);
    HB_ACTIONS(bind, GoldLootBox);
}

// The own-tank carousel would cover the page's heading and back button, so it goes as it does for the eternal page.
void PageBounty::OnEnable() {
    if (MyTankSelector::Instance) MyTankSelector::Instance->Fade(false, kCarouselFadeSeconds);
}

void PageBounty::GoldLootBox() {
    if (!pageMyLoot) pageMyLoot = PageLootBox::Instance;
    if (!pageMyLoot) return;
    CanvasManager::LockSwipe();
    claim = Claim::Asked;
    pageMyLoot->OpenLootBox(kChestId, kMaterial);
}

void PageBounty::OnUpdate() {
    // A chest that closes, or a claim that is refused, brings the carousel back while the page is still up.
    const Ref<MyTankSelector> carousel = MyTankSelector::Instance;
    if (carousel && carousel->canvasGroup && carousel->canvasGroup->interactable) {
        carousel->Fade(false, kCarouselFadeSeconds);
    }
    const bool dealing = pageMyLoot && pageMyLoot->object->IsActive();
    if (claim == Claim::Asked && dealing) claim = Claim::Dealing;
    // A refused or failed claim lets the lounge go, but the page is still open and holds it.
    if (claim == Claim::Asked && CanvasManager::swipeDirection != SwipeDirection::Locked) {
        claim = Claim::None;
        CanvasManager::LockSwipe();
        return;
    }
    if (claim != Claim::Dealing || dealing) return;
    claim = Claim::None;
    if (CanvasLounge::Instance) CanvasLounge::Instance->CloseActiveSubPage();
}

}  // namespace hb
